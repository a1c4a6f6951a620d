import QtQuick

// Button facet: interactable, label, tapped(). Children are the button's face. The label names
// the button for assistive technology and, when the face does not show it (labelShown false),
// is the tip the window shows while a pointer rests on the button.
Item {
    id: root

    property bool interactable: true
    property color pressedTint: Qt.rgba(0, 0, 0, 0.06)
    property real radius: 0
    property string label: ""
    property bool labelShown: false
    property real disabledOpacity: 0.45
    signal tapped()

    opacity: interactable ? 1 : disabledOpacity

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (interactable) tapped()

    function pointTip(hovered: bool) {
        if (hovered && !labelShown && label.length > 0) {
            HoverTip.text = label
            HoverTip.button = root
        } else if (HoverTip.button === root) {
            HoverTip.button = null
        }
    }
    Component.onDestruction: pointTip(false)
    onVisibleChanged: if (!visible) pointTip(false)

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.pressedTint
        visible: area.pressed && root.interactable
        z: 100
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.interactable
        hoverEnabled: true
        onContainsMouseChanged: root.pointTip(containsMouse)
        onClicked: {
            root.pointTip(false)
            root.tapped()
        }
    }
}
