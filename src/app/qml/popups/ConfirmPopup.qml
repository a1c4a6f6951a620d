import QtQuick
import Practice.Components

// A question to confirm: title, a line of detail, and the answers side by side.
UiPopup {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    UiCard {
        anchors.centerIn: parent
        width: parent.width - 2 * 80
        height: content.height + 2 * 64
        radius: 48
        border.width: 0

        Column {
            id: content
            x: 64
            y: 64
            width: parent.width - 2 * 64
            spacing: 28

            UiLabel {
                objectName: "txtConfirmTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                bold: true
                font.pixelSize: Theme.fontLarge
            }
            UiLabel {
                objectName: "txtConfirmContent"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            Item { width: 1; height: 12 }
            Row {
                id: answers
                width: parent.width
                spacing: 28

                readonly property int shown: (no.visible ? 1 : 0) + (yes.visible ? 1 : 0) + (ad.visible ? 1 : 0)
                readonly property real share: shown > 0 ? (width - (shown - 1) * spacing) / shown : width

                UiPillButton {
                    id: no
                    objectName: "buttonNo"
                    width: answers.share
                    outlined: true
                    captionObjectName: "txtNo"
                }
                UiPillButton {
                    id: yes
                    objectName: "buttonYes"
                    width: answers.share
                    captionObjectName: "txtYes"
                }
                UiPillButton {
                    id: ad
                    objectName: "buttonYesShowAd"
                    width: answers.share
                    tint: Theme.warning
                    icon: "smart_display"
                    captionObjectName: "txtYesShowAd"
                    visible: false
                }
            }
        }
    }
}
