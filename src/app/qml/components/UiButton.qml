import QtQuick

// Button facet: interactable, tapped(). Children are the button's face.
Item {
    id: root

    property bool interactable: true
    property color pressedTint: Theme.pressedTint
    property real radius: 0
    property real disabledOpacity: 0.45
    signal tapped()

    opacity: interactable ? 1 : disabledOpacity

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
        onClicked: root.tapped()
    }
}
