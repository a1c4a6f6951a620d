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
        property alias trailingWidth: trailingSlot.width
        width: parent ? parent.width : 0
        height: Math.max(150, label.implicitHeight + 40)
        radius: 24
        // A row shows its caption, so a label the logic gives it is no tip.
        labelShown: true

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

    // One of the three themes, with a radio mark the logic sets.
    component ThemeChoice_: UiButton {
        id: choice
        required property string name
        objectName: "buttonTheme" + name + "_Setting"
        width: mark.width + choiceLabel.implicitWidth + 96
        height: Math.max(110, choiceLabel.implicitHeight + 30)
        radius: height / 2
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 3
            border.color: Theme.outline
        }
        UiImage {
            id: mark
            objectName: "iconTheme" + choice.name + "_Setting"
            anchors.left: parent.left
            anchors.leftMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 60; height: 60
            picture: "icon:radio_button_unchecked"
            color: Theme.textMuted
        }
        UiLabel {
            id: choiceLabel
            objectName: "txtTheme" + choice.name + "_Setting"
            anchors.left: mark.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.NoWrap
        }
    }

    UiButton {
        objectName: "buttonSettingBackdrop"
        anchors.fill: parent
        pressedTint: "transparent"
        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }

    Rectangle {
        id: sheet
        anchors.bottom: parent.bottom
        width: parent.width
        // Large text makes the sheet taller than the screen: it then scrolls.
        height: Math.min(column.height + 140, root.height - 120)
        radius: 60
        color: Theme.surface

        MouseArea { anchors.fill: parent }

        UiScroll {
            objectName: "scroll_Setting"
            anchors.fill: parent
            anchors.topMargin: 48
            contentHeight: column.height + 92

            Column {
                id: column
                x: 64
                width: sheet.width - 128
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
                Row_ {
                    objectName: "buttonTextSize_Setting"
                    icon: "format_size"
                    labelObjectName: "txtTextSize_Setting"
                    interactable: false
                    disabledOpacity: 1
                    trailingWidth: 460
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        UiRoundButton {
                            objectName: "buttonTextSmaller_Setting"
                            icon: "remove"
                        }
                        UiLabel {
                            objectName: "txtTextSizeValue_Setting"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 180
                            horizontalAlignment: Text.AlignHCenter
                            bold: true
                            wrapMode: Text.NoWrap
                        }
                        UiRoundButton {
                            objectName: "buttonTextLarger_Setting"
                            icon: "add"
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: themeTitle.height + 24
                    UiImage {
                        id: themeIcon
                        anchors.left: parent.left
                        anchors.verticalCenter: themeTitle.verticalCenter
                        width: 72; height: 72
                        picture: "icon:brightness_medium"
                        color: Theme.accent
                    }
                    UiLabel {
                        id: themeTitle
                        objectName: "txtTheme_Setting"
                        y: 24
                        anchors.left: themeIcon.right
                        anchors.leftMargin: 40
                        anchors.right: parent.right
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 16
                    ThemeChoice_ { name: "Light" }
                    ThemeChoice_ { name: "Dark" }
                    ThemeChoice_ { name: "System" }
                }
                Item { width: 1; height: 12 }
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
}
