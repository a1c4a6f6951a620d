import QtQuick

// A round icon button for use on light surfaces: a Material icon on a soft disc, an outlined
// disc, or bare.
UiButton {
    id: root

    property string icon: ""
    property color iconColor: Theme.textMuted
    property real iconSize: width * 0.55
    property color fill: "transparent"
    property bool outlined: false
    property alias iconObjectName: glyph.objectName

    width: 110
    height: width
    radius: width / 2

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.outlined ? Theme.surface : root.fill
        border.width: root.outlined ? 3 : 0
        border.color: Theme.outline
    }
    UiImage {
        id: glyph
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        picture: "icon:" + root.icon
        color: root.iconColor
    }
}
