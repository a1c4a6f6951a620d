import QtQuick
import Practice.Components

// A short notice near the bottom. It lets taps through, so the screen stays usable under it.
Item {
    visible: false

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 260
        width: Math.min(parent.width - 2 * 80, message.implicitWidth + 2 * 56)
        height: message.height + 2 * 36
        radius: 48
        color: Theme.notice

        UiLabel {
            id: message
            objectName: "txtAlertPopup"
            anchors.centerIn: parent
            width: parent.width - 2 * 56
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontBody
        }
    }
}
