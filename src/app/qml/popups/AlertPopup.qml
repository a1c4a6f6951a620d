import QtQuick
import Practice.Components

// A short notice over the header bar, the one band of every screen that holds nothing the
// learner reads (a question, its explanation, a count, a list). It lets taps through, so the
// screen stays usable under it.
Item {
    visible: false

    Rectangle {
        objectName: "boxAlertPopup"
        anchors.horizontalCenter: parent.horizontalCenter
        // The whole bar, so nothing of it shows half covered.
        y: 16
        width: parent.width - 2 * 24
        height: Math.max(Theme.headerHeight - 2 * 16, message.height + 2 * 28)
        radius: 40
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
