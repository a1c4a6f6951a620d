import QtQuick
import QtQuick.Controls
import Practice.Components

// A text and its translation, in a panel that slides down over a dimmed screen.
UiPopup {
    id: root

    UiButton {
        objectName: "buttonBackdrop_TranslatePopup"
        anchors.fill: parent
        pressedTint: "transparent"
        UiImage {
            objectName: "backgroundTransfarent_TranslatePopup"
            anchors.fill: parent
            color: Qt.rgba(56 / 255, 56 / 255, 56 / 255, 0)
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        clip: true

        Rectangle {
            objectName: "WrapTranslateContent"
            y: -1300
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            height: content.height + 2 * 56
            radius: Theme.radius
            color: Theme.surface

            MouseArea { anchors.fill: parent }

            Column {
                id: content
                x: 56
                y: 56
                width: parent.width - 112
                spacing: 32

                Item {
                    width: parent.width
                    height: 110
                    UiImage {
                        id: titleIcon
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72; height: 72
                        picture: "icon:translate"
                        color: Theme.accent
                    }
                    UiLabel {
                        objectName: "textTitlePopupTranslate"
                        anchors.left: titleIcon.right
                        anchors.leftMargin: 28
                        anchors.verticalCenter: parent.verticalCenter
                        bold: true
                        color: Theme.accentDark
                        font.letterSpacing: LayoutMirroring.enabled ? 0 : 3 // spacing would break up a joined script
                    }
                    UiIconButton {
                        objectName: "buttonClose_TranslatePopup"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "close"
                        iconColor: Theme.textMuted
                        pressedTint: Qt.rgba(0, 0, 0, 0.06)
                    }
                }
                Rectangle {
                    width: parent.width
                    height: source.height + 64
                    radius: 28
                    color: Theme.background
                    border.color: Theme.divider
                    border.width: 2
                    UiLabel {
                        id: source
                        objectName: "textTranslateIn"
                        x: 32; y: 32
                        width: parent.width - 64
                        maximumLineCount: 6
                    }
                }
                Row {
                    width: parent.width
                    spacing: 24
                    UiLabel {
                        objectName: "textTranslateChooseLanguage"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.4
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                        maximumLineCount: 2
                    }
                    UiDropdown {
                        objectName: "dropdownListLanguage"
                        width: parent.width * 0.6 - 24
                        height: 120
                    }
                }
                // A long translation scrolls inside its box, so the panel stays on screen. A
                // failure turns the box to the colours of a wrong answer, with a warning sign.
                UiImage {
                    objectName: "boxTranslateOut"
                    width: parent.width
                    height: Math.min(Math.max(200, result.height + 64), 640)
                    radius: 28
                    color: Theme.accentSoft
                    UiScroll {
                        id: resultScroll
                        objectName: "scrollTranslateOut"
                        anchors.fill: parent
                        contentHeight: result.height + 64
                        ScrollBar.vertical: ScrollBar {
                            id: resultBar
                            // Placed by the view only when a size changes, as in UiScroll.
                            onMirroredChanged: x = mirrored ? 0 : resultScroll.width - width
                            policy: resultScroll.contentHeight > resultScroll.height
                                    ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                            interactive: false
                            rightPadding: 12
                            topPadding: 28
                            bottomPadding: 28
                            contentItem: Rectangle {
                                implicitWidth: 10
                                radius: 5
                                color: Theme.accentDark
                                opacity: 0.45
                            }
                        }
                        UiImage {
                            id: errorSign
                            objectName: "iconTranslateError"
                            anchors.left: parent.left
                            anchors.leftMargin: 32
                            y: 32
                            width: 60; height: 60
                            visible: false
                            picture: "icon:error_outline"
                            color: Theme.dangerDark
                        }
                        UiLabel {
                            id: result
                            objectName: "textTranslateOut"
                            anchors.left: errorSign.visible ? errorSign.right : parent.left
                            anchors.leftMargin: errorSign.visible ? 20 : 32
                            y: 32
                            width: resultScroll.width - 64 - (errorSign.visible ? errorSign.width + 20 : 0)
                            bold: true
                            color: Theme.accentDark
                        }
                    }
                    UiImage {
                        objectName: "iconLoadingObject_TranslatePopup"
                        anchors.centerIn: parent
                        width: 90; height: 90
                        visible: false
                        UiImage {
                            objectName: "iconLoadingTransform_TranslatePopup"
                            anchors.fill: parent
                            picture: "icon:autorenew"
                            color: Theme.accent
                        }
                    }
                }
                UiButton {
                    objectName: "buttonTranslate_TranslatePopup"
                    width: parent.width
                    height: 130
                    radius: 65
                    Rectangle { anchors.fill: parent; radius: 65; color: Theme.accent }
                    UiLabel {
                        objectName: "textButtonTranslate"
                        anchors.centerIn: parent
                        color: Theme.textOnAccent
                        bold: true
                    }
                }
            }
        }
    }
    UiLabel { objectName: "txtTranslate_TranslatePopup"; visible: false }
}
