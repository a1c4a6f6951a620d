import QtQuick
import "../components"

// A greeting card that slides in from the right under the header; it never blocks the screen.
Item {
    visible: false

    Item {
        objectName: "wrapWelcomePopup"
        x: 1080
        y: Theme.headerHeight + 24
        width: parent.width
        height: card.height

        Rectangle {
            id: card
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            height: Math.max(220, greeting.implicitHeight + 100)
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.divider
            border.width: 2

            UiImage {
                id: avatar
                objectName: "avatarBook_WelcomePopup"
                anchors.left: parent.left
                anchors.leftMargin: 36
                anchors.verticalCenter: parent.verticalCenter
                width: 150; height: 150
            }
            UiLabel {
                id: greeting
                objectName: "txtWelcomePopup"
                anchors.left: avatar.right
                anchors.leftMargin: 32
                anchors.right: close.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                bold: true
                font.pixelSize: Theme.fontBody
                maximumLineCount: 3
            }
            UiIconButton {
                id: close
                objectName: "buttonClose_WelcomePopup"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.top: parent.top
                anchors.topMargin: 16
                icon: "close"
                iconColor: Theme.textMuted
                pressedTint: Qt.rgba(0, 0, 0, 0.06)
            }
        }
    }
}
