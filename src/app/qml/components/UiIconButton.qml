import QtQuick

// A round icon button for bars: a Material icon on a soft circle when pressed.
UiButton {
    id: root

    property string icon: ""
    property color iconColor: Theme.textOnAccent
    property alias iconObjectName: glyph.objectName

    width: 130
    height: 130
    radius: width / 2
    pressedTint: Qt.rgba(1, 1, 1, 0.18)

    UiImage {
        id: glyph
        anchors.centerIn: parent
        width: 76
        height: 76
        picture: "icon:" + root.icon
        color: root.iconColor
    }
}
