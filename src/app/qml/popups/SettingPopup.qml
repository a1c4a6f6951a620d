import QtQuick
import Practice.Components

// Settings as a sheet from the bottom; a tap outside closes it.
UiPopup {
    id: root

    component Row_: UiButton {
        id: row
        property string icon: ""
        property alias labelObjectName: label.objectName
        property alias labelText: label.text
        default property alias trailing: trailingSlot.data
        width: parent ? parent.width : 0
        height: 150
        radius: 24

        UiImage {
            id: rowIcon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 72; height: 72
            picture: "icon:" + row.icon
            color: Theme.accent
        }
        UiLabel {
            id: label
            anchors.left: rowIcon.right
            anchors.leftMargin: 40
            anchors.right: trailingSlot.left
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
        }
        Item {
            id: trailingSlot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 150; height: 100
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 2
            color: Theme.divider
        }
    }

    UiButton {
        objectName: "buttonSettingBackdrop"
        anchors.fill: parent
        pressedTint: "transparent"
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.height + 140
        radius: 60
        color: Theme.surface

        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: 64
            y: 48
            width: parent.width - 128
            spacing: 12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120; height: 12; radius: 6
                color: Theme.divider
            }
            Item { width: 1; height: 12 }
            Row_ {
                objectName: "buttonSound_Setting"
                icon: "volume_up"
                labelObjectName: "txtSound_Setting"
                UiImage {
                    objectName: "buttonSoundIcon"
                    anchors.fill: parent
                    picture: "icon:toggle_on"
                    color: Theme.accent
                }
            }
            Row_ {
                objectName: "buttonQuickResult_Setting"
                icon: "bolt"
                labelObjectName: "txtQuickResult_Setting"
                UiImage {
                    objectName: "buttonQuickResultIcon"
                    anchors.fill: parent
                    picture: "icon:toggle_on"
                    color: Theme.accent
                }
            }
            // The interface language, each by its own name.
            Item {
                width: parent.width
                height: 150

                UiImage {
                    id: languageIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72; height: 72
                    picture: "icon:language"
                    color: Theme.accent
                }
                UiDropdown {
                    objectName: "dropdownLanguage_Setting"
                    anchors.left: languageIcon.right
                    anchors.leftMargin: 40
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 120
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width; height: 2
                    color: Theme.divider
                }
            }
            Row_ { objectName: "buttonExport_Setting"; icon: "file_upload"; labelObjectName: "txtExport_Setting" }
            Row_ { objectName: "buttonImport_Setting"; icon: "file_download"; labelObjectName: "txtImport_Setting" }
            Row_ { objectName: "buttonRate_Setting"; icon: "star_rate"; labelObjectName: "txtRateUs" }
            Row_ { objectName: "buttonShare_Setting"; icon: "share"; labelObjectName: "txtShare" }
            Row_ { objectName: "buttonMore_Setting"; icon: "apps"; labelObjectName: "txtMore" }
            Row_ { objectName: "buttonFeedback_Setting"; icon: "mail_outline"; labelObjectName: "txtSendFeedback" }
            Item { width: 1; height: 24 }
            UiLabel {
                objectName: "txtAboutTitle"
                // At the reading start, whichever side that is.
                anchors.left: parent.left
                bold: true
                color: Theme.accentDark
                font.pixelSize: Theme.fontSmall
                font.letterSpacing: LayoutMirroring.enabled ? 0 : 3 // spacing would break up a joined script
            }
            UiLabel {
                objectName: "txtAboutText"
                width: parent.width
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
