pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components

// The levels a random test draws from: a sheet that slides up over a dimmed screen, one row with
// a check box per level and Start below. A tap outside closes it and keeps the choice as it was.
UiPopup {
    id: root

    UiButton {
        objectName: "buttonBackdrop_RandomLevels"
        anchors.fill: parent
        pressedTint: "transparent"

        UiImage {
            objectName: "backgroundTransfarent_RandomLevels"
            anchors.fill: parent
            color: Qt.rgba(56 / 255, 56 / 255, 56 / 255, 0)
        }
    }

    // The sheet rests at the bottom; it waits below, out of sight.
    Item {
        anchors.fill: parent
        clip: true

        Item {
            objectName: "wrapRandomLevelsContent"
            y: 1800
            width: parent.width
            height: parent.height

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: content.height + 140
                radius: 60
                color: Theme.surface

                MouseArea { anchors.fill: parent }

                Column {
                    id: content
                    x: 64
                    y: 48
                    width: parent.width - 128
                    spacing: 12

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 120; height: 12; radius: 6
                        color: Theme.divider
                    }
                    Item { width: 1; height: 24 }
                    UiLabel {
                        objectName: "txtTitle_RandomLevels"
                        width: parent.width
                        bold: true
                        font.pixelSize: Theme.fontLarge
                    }
                    UiLabel {
                        objectName: "txtHint_RandomLevels"
                        width: parent.width
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    Item { width: 1; height: 12 }
                    UiScroll {
                        width: parent.width
                        height: Math.min(900, contentHeight)
                        contentHeight: levels.height

                        Column {
                            id: levels
                            objectName: "wrapListLevel_RandomLevels"
                            width: parent.width
                        }
                    }
                    Item { width: 1; height: 36 }
                    UiPillButton {
                        objectName: "buttonStart_RandomLevels"
                        width: parent.width
                        icon: "play_arrow"
                        captionObjectName: "txtStart_RandomLevels"
                    }
                }
            }
        }
    }

    // What a row's check box shows, ticked and not.
    UiImage { objectName: "iconChecked_RandomLevels"; visible: false; picture: "icon:check_box"; color: Theme.accentDark }
    UiImage { objectName: "iconUnchecked_RandomLevels"; visible: false; picture: "icon:check_box_outline_blank"; color: Theme.textMuted }

    UiTemplate {
        objectName: "templateItemRandomLevel"
        component: Component {
            UiButton {
                width: parent ? parent.width : 0
                height: 150
                radius: 24

                UiImage {
                    id: check
                    objectName: "iconRandomLevelCheck"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80; height: 80
                }
                UiLabel {
                    objectName: "txtRandomLevelName"
                    anchors.left: check.right
                    anchors.leftMargin: 36
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 2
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
