import QtQuick
import Practice.Components

// A short notice just under the header, over the band where screens keep their tools and
// counts rather than what the learner reads (a question, its explanation, a list). It lets taps
// through, so the screen stays usable under it.
Item {
    visible: false

    Rectangle {
        objectName: "boxAlertPopup"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.headerHeight + 24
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
