import QtQuick

// A wide card with an icon, a title and a description (random test, favorites). A row of cards
// gives each the tallest naturalHeight, so no description is cut.
UiButton {
    id: root

    property string icon: ""
    property color tint: Theme.accent
    property color foreground: Theme.textOnAccent
    property alias titleObjectName: title.objectName
    property alias descriptionObjectName: description.objectName

    readonly property real naturalHeight: Math.max(330, description.y + description.height + 40)
    height: naturalHeight
    radius: Theme.radius

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.tint
    }
    UiImage {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 44
        anchors.top: parent.top
        anchors.topMargin: 40
        width: 84; height: 84
        picture: "icon:" + root.icon
        color: root.foreground
    }
    UiLabel {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 44
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.top: glyph.bottom
        anchors.topMargin: 16
        color: root.foreground
        bold: true
        font.pixelSize: Theme.fontLarge
        maximumLineCount: 1
    }
    UiLabel {
        id: description
        anchors.left: title.left
        anchors.right: title.right
        anchors.top: title.bottom
        anchors.topMargin: 6
        color: root.foreground
        font.pixelSize: Theme.fontCaption
    }
}
