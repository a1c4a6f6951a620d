import QtQuick
import Practice.Components

// A calm dimmed backdrop with a spinning ring while a list is built, and how far a long read
// is when it tells.
UiPopup {
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    UiCard {
        anchors.centerIn: parent
        width: Math.max(260, progress.implicitWidth + 80)
        height: progress.visible ? progress.y + progress.height + 40 : 260
        radius: 60

        UiImage {
            id: ring
            objectName: "iconLoadingTransform"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 140
            height: 140
            picture: "icon:autorenew"
            color: Theme.accent
        }
        UiLabel {
            id: progress
            objectName: "txtLoadingProgress"
            visible: text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: ring.bottom
            anchors.topMargin: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }
    }
}
