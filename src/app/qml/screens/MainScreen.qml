pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// Home: the random test and favorites up top, mistakes and progress below, then one card per
// level.
UiScreen {
    id: root

    UiScroll {
        id: homeScroll
        objectName: "ListScrollView_HomeScreen"
        anchors.top: parent.top
        anchors.bottom: theoryBar.visible ? theoryBar.top : parent.bottom
        width: parent.width
        contentHeight: content.height + 2 * Theme.spacing

        Column {
            id: content
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing

            // Room for the greeting while it shows, so that it covers no card.
            Item {
                width: parent.width
                height: Math.max(0, Greeting.bottom - Theme.spacing)
                visible: height > 0
            }
            // Side by side, as tall as each other; one above the other once large text would not
            // fit in half a row.
            Grid {
                id: shortcuts
                width: parent.width
                columns: Theme.textScale > 1.2 ? 1 : 2
                spacing: Theme.spacing
                readonly property real cardWidth: columns === 1 ? width : (width - spacing) / 2

                UiShortcutCard {
                    id: randomCard
                    objectName: "buttonTestRandom_HomeScreen"
                    width: shortcuts.cardWidth
                    height: shortcuts.columns === 1 ? naturalHeight
                                                    : Math.max(naturalHeight, favoritesCard.naturalHeight)
                    icon: "shuffle"
                    tint: Theme.accent
                    titleObjectName: "txtRandomTest_HomeScreen"
                    descriptionObjectName: "txtRandomTestDescription_HomeScreen"

                    // The levels the test draws from; the rest of the card starts it at once.
                    UiButton {
                        id: levelsChip
                        objectName: "buttonRandomLevels_HomeScreen"
                        anchors.right: parent.right
                        anchors.rightMargin: 28
                        anchors.top: parent.top
                        anchors.topMargin: 38
                        // As wide as the caption at its full size, or as the card's icon leaves
                        // room for. Measured apart from the caption, whose size follows the width.
                        width: Math.min(Math.ceil(levelsMetrics.advanceWidth) + 104, parent.width - 172)
                        height: 88
                        radius: height / 2
                        pressedTint: Qt.rgba(0, 0, 0, 0.12)

                        // A darker fill, so the caption keeps its contrast on the card.
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: Qt.rgba(0, 0, 0, 0.18)
                            border.width: 2
                            border.color: Qt.rgba(1, 1, 1, 0.55)
                        }
                        TextMetrics {
                            id: levelsMetrics
                            font: levelsCaption.font
                            text: levelsCaption.text
                        }
                        UiLabel {
                            id: levelsCaption
                            objectName: "txtRandomLevels_HomeScreen"
                            anchors.left: parent.left
                            anchors.leftMargin: 28
                            anchors.verticalCenter: parent.verticalCenter
                            width: levelsChip.width - 104
                            color: Theme.textOnAccent
                            bold: true
                            font.pixelSize: Theme.fontCaption
                            // A longer caption takes a smaller size before it is cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 24
                            wrapMode: Text.NoWrap
                        }
                        UiImage {
                            anchors.right: parent.right
                            anchors.rightMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48; height: 48
                            picture: "icon:expand_more"
                            color: Theme.textOnAccent
                        }
                    }
                }
                UiShortcutCard {
                    id: favoritesCard
                    objectName: "buttonFavorites_HomeScreen"
                    width: shortcuts.cardWidth
                    height: shortcuts.columns === 1 ? naturalHeight
                                                    : Math.max(naturalHeight, randomCard.naturalHeight)
                    icon: "bookmarks"
                    tint: Theme.warning
                    foreground: Theme.textOnWarning
                    titleObjectName: "txtFavorites_HomeScreen"
                    descriptionObjectName: "txtFavoriteDescription_HomeScreen"
                }
            }

            // What the learner's answers tell: the questions to learn again, and how far they are.
            Row {
                width: parent.width
                spacing: Theme.spacing

                UiShortcutCard {
                    objectName: "buttonMistakes_HomeScreen"
                    width: (parent.width - Theme.spacing) / 2
                    icon: "replay"
                    tint: Theme.danger
                    titleObjectName: "txtMistakes_HomeScreen"
                    descriptionObjectName: "txtMistakesDescription_HomeScreen"
                }
                UiShortcutCard {
                    objectName: "buttonProgress_HomeScreen"
                    width: (parent.width - Theme.spacing) / 2
                    icon: "insights"
                    tint: Theme.accentDark
                    titleObjectName: "txtProgress_HomeScreen"
                    descriptionObjectName: "txtProgressDescription_HomeScreen"
                }
            }

            UiList {
                objectName: "wrapButtonLevel"
                width: parent.width
                spacing: Theme.spacing
                scroller: homeScroll
                component: Component { LevelItem { } }
            }
        }
    }

    // The theory button has a bar of its own below the cards, so it never covers their texts.
    Item {
        id: theoryBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: theoryButton.height + 2 * 20
        visible: theoryButton.visible

        Rectangle {
            anchors.fill: parent
            color: Theme.surface
        }
        Rectangle {
            width: parent.width; height: 2
            color: Theme.divider
        }
    }
    UiButton {
        id: theoryButton
        objectName: "buttonTheory_HomeScreen"
        anchors.right: parent.right
        anchors.rightMargin: 56
        anchors.verticalCenter: theoryBar.verticalCenter
        width: 176; height: 176
        radius: 88

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.accentDark
        }
        UiImage {
            anchors.centerIn: parent
            width: 88; height: 88
            picture: "icon:menu_book"
            color: Theme.textOnAccent
        }
    }
}
