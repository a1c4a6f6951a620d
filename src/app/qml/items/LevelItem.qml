import QtQuick
import Practice.Components

// A level card on the home screen: name, description, chevron.
UiButton {
    id: root

    width: parent ? parent.width : 0
    height: Math.max(230, texts.height + 2 * 56)
    radius: Theme.radius

    UiCard { anchors.fill: parent }

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 48
        anchors.verticalCenter: parent.verticalCenter
        width: 128; height: 128; radius: 40
        color: Theme.accentSoft
        UiImage {
            anchors.centerIn: parent
            width: 72; height: 72
            picture: "icon:school"
            color: Theme.accentDark
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 40
        anchors.right: chevron.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        UiLabel {
            objectName: "txtButtonLevelName"
            width: parent.width
            bold: true
            font.pixelSize: Theme.fontLarge
        }
        UiLabel {
            objectName: "txtButtonLevelDescription"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        UiMasteryBar {
            objectName: "wrapMastery"
            width: parent.width
        }
    }
    UiImage {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        width: 64; height: 64
        picture: "icon:chevron_right"
        color: Theme.textMuted
    }
}
