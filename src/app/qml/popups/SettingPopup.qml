import QtQuick
import "../components"

// Settings as a sheet from the bottom; a tap outside closes it.
UiPopup {
    id: root

    UiButton {
        objectName: "buttonSettingBackdrop"
        anchors.fill: parent
        pressedTint: "transparent"
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
    }

    Rectangle {
        id: sheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.height + 140
        radius: 60
        color: Theme.surface

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: 64
            y: 64
            width: parent.width - 128
            spacing: 28

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120; height: 12; radius: 6
                color: Theme.divider
            }
            UiLabel {
                objectName: "txtAboutTitle"
                bold: true
                color: Theme.accentDark
                font.pixelSize: Theme.fontSmall
                font.letterSpacing: 3
            }
            UiLabel {
                objectName: "txtAboutText"
                width: parent.width
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Repeater {
                model: [
                    { icon: "star_rate", name: "txtRateUs" },
                    { icon: "share", name: "txtShare" },
                    { icon: "apps", name: "txtMore" },
                    { icon: "mail_outline", name: "txtSendFeedback" }
                ]
                delegate: Item {
                    required property var modelData
                    width: column.width
                    height: 140
                    UiImage {
                        id: rowIcon
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72; height: 72
                        picture: "icon:" + parent.modelData.icon
                        color: Theme.accent
                    }
                    UiLabel {
                        objectName: parent.modelData.name
                        anchors.left: rowIcon.right
                        anchors.leftMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width; height: 2
                        color: Theme.divider
                    }
                }
            }
        }
    }
}
