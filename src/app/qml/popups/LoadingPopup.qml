import QtQuick
import Practice.Components

// A calm dimmed backdrop with a spinning ring while a list is built.
UiPopup {
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    UiCard {
        anchors.centerIn: parent
        width: 260
        height: 260
        radius: 60

        UiImage {
            objectName: "iconLoadingTransform"
            anchors.centerIn: parent
            width: 140
            height: 140
            picture: "icon:autorenew"
            color: Theme.accent
        }
    }
}
