import QtQuick
import Practice.Components

// Five stars, a hand that shows where to tap, and the three answers.
UiPopup {
    id: root

    component Star: UiButton {
        width: 130; height: 130
        radius: 65
        UiImage {
            objectName: "imageStar"
            anchors.fill: parent
            picture: "icon:star"
            color: Qt.rgba(223 / 255, 223 / 255, 223 / 255, 1)
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    UiCard {
        anchors.centerIn: parent
        width: parent.width - 160
        height: column.height + 128

        Column {
            id: column
            x: 64
            y: 64
            width: parent.width - 128
            spacing: 36

            UiLabel {
                objectName: "txtRateTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                bold: true
                color: Theme.accentDark
                font.pixelSize: Theme.fontLarge
                font.letterSpacing: LayoutMirroring.enabled ? 0 : 2 // spacing would break up a joined script
            }
            UiLabel {
                objectName: "txtRateContent"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textMuted
            }
            Item {
                width: parent.width
                height: 200

                Row {
                    objectName: "starObject"
                    anchors.centerIn: parent
                    spacing: 16
                    Star { }
                    Star { }
                    Star { }
                    Star { }
                    Star { }
                }
                Item {
                    objectName: "handObject"
                    // Beside the best stars, which a mirrored row puts first.
                    x: LayoutMirroring.enabled ? parent.width / 2 - 150 - width : parent.width / 2 + 150
                    y: 110
                    width: 110; height: 110
                    UiImage {
                        objectName: "imgHandCursor"
                        anchors.fill: parent
                        picture: "emoji:👆"
                    }
                }
            }
            UiButton {
                objectName: "buttonRateNow"
                width: parent.width
                height: 130
                radius: 65
                Rectangle { anchors.fill: parent; radius: 65; color: Theme.accent }
                UiLabel { objectName: "txtRate"; anchors.centerIn: parent; color: Theme.textOnAccent; bold: true }
            }
            Row {
                width: parent.width
                spacing: 24
                UiButton {
                    objectName: "buttonNotNow"
                    width: (parent.width - 24) / 2
                    height: 120
                    radius: 60
                    Rectangle { anchors.fill: parent; radius: 60; color: "transparent"; border.color: Theme.divider; border.width: 3 }
                    UiLabel { objectName: "txtLater"; anchors.centerIn: parent; color: Theme.text }
                }
                UiButton {
                    objectName: "buttonNever"
                    width: (parent.width - 24) / 2
                    height: 120
                    radius: 60
                    Rectangle { anchors.fill: parent; radius: 60; color: "transparent"; border.color: Theme.divider; border.width: 3 }
                    UiLabel { objectName: "txtNever"; anchors.centerIn: parent; color: Theme.textMuted }
                }
            }
        }
    }
}
