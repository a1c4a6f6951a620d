import QtQuick
import Practice.Components

// A greeting card that slides in from the reading end under the header; it never blocks the screen,
// and home moves its cards down below it while it shows (Greeting).
Item {
    id: root

    visible: false

    Binding {
        target: Greeting
        property: "bottom"
        value: root.visible ? wrap.y - Theme.headerHeight + card.height : 0
    }

    Item {
        id: wrap
        objectName: "wrapWelcomePopup"
        x: 1080
        y: Theme.headerHeight + 24
        width: parent.width
        height: card.height
        // The logic slides the card by x from the right; a mirrored layout shows it from the left.
        transform: Translate { x: wrap.LayoutMirroring.enabled ? -2 * wrap.x : 0 }

        // The whole card is its close button: a tap anywhere on it closes it and reaches
        // nothing beneath it.
        UiButton {
            id: card
            objectName: "buttonClose_WelcomePopup"
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            height: Math.max(220, greeting.implicitHeight + 100)
            radius: Theme.radius

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider
                border.width: 2
            }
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
            UiImage {
                id: close
                anchors.right: parent.right
                anchors.rightMargin: 43
                anchors.top: parent.top
                anchors.topMargin: 43
                width: 76; height: 76
                picture: "icon:close"
                color: Theme.textMuted
            }
        }
    }
}
