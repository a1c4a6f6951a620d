pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Practice.Components
import Practice.Items

// The kept questions: a filter by topic, a search, and the list, which a pull from the top
// reloads. Search results show on a panel over the list.
UiScreen {
    id: root

    // ---- Filter, search and clear ---------------------------------------------------------
    Item {
        id: toolbar
        width: parent.width
        height: 170

        RowLayout {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            height: 120
            spacing: 24

            UiButton {
                id: filterBox
                objectName: "filterBox"
                // Wide enough for its caption in large text and "All topics" in every language, up
                // to half the bar.
                Layout.preferredWidth: Math.max(330, Math.min(Math.ceil(filterCaption.implicitWidth) + 140,
                                                              parent.width / 2))
                Layout.fillHeight: true
                radius: height / 2

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: Theme.surface
                    border.width: 3
                    border.color: Theme.divider
                }
                UiImage {
                    id: filterIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 36
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56; height: 56
                    picture: "icon:filter_list"
                    color: Theme.accentDark
                }
                UiLabel {
                    id: filterCaption
                    objectName: "textFilterBox"
                    anchors.left: filterIcon.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 32
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.NoWrap
                }
            }

            UiSearchField {
                objectName: "searchBox"
                Layout.fillWidth: true
                Layout.fillHeight: true
                fieldName: "searchInputField_Favorites"
                buttonName: "buttonSearch_Favorites"
                iconName: "iconButtonSearch_Favorites"
                loadingName: "iconLoadingObject_Favorites"
                loadingTransformName: "iconLoadingTransform_Favorites"
            }

            UiRoundButton {
                objectName: "clearAllButton"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                outlined: true
                icon: "delete_sweep"
                iconColor: Theme.danger
                iconSize: 64
            }
        }
    }

    UiLabel {
        id: countResults
        objectName: "textCountResults"
        anchors.top: toolbar.bottom
        anchors.topMargin: -14
        x: Theme.spacing + 8
        width: parent.width - 2 * x
        richText: true
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        // An empty search says what to try on a second line.
        maximumLineCount: 2
    }

    // ---- The list, the search results over it, and the empty state -----------------------
    Item {
        id: listArea
        anchors.top: countResults.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        width: parent.width

        UiScroll {
            id: listScroll
            objectName: "ListScrollView_Favorites"
            anchors.fill: parent
            pullToRefresh: true
            contentHeight: favorites.y + favorites.height + Theme.spacing

            // Waits above the first row and comes into view as the list is pulled down.
            Item {
                x: Theme.spacing
                y: -height - 24
                width: parent.width - 2 * Theme.spacing
                height: 100
                opacity: Math.min(1, listScroll.pullDistance / listScroll.pullThreshold)

                Row {
                    anchors.centerIn: parent
                    spacing: 16

                    UiImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56; height: 56
                        picture: "icon:refresh"
                        color: listScroll.pullArmed ? Theme.accent : Theme.textMuted
                        rotation: listScroll.pullDistance * 1.2
                    }
                    UiLabel {
                        objectName: "txtPullToRefresh_FavoriteScreen"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.NoWrap
                    }
                }
            }

            UiList {
                id: favorites
                objectName: "wrapButtonFavorites"
                x: Theme.spacing
                y: 4
                width: parent.width - 2 * Theme.spacing
                spacing: 24
                scroller: listScroll
            }
        }

        Item {
            objectName: "emptyText_Favorites"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -100
            width: parent.width - 240
            height: emptyColumn.height
            visible: false

            Column {
                id: emptyColumn
                width: parent.width
                spacing: 32

                UiImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220; height: 220
                    picture: "icon:bookmark_border"
                    color: Theme.outline
                }
                UiLabel {
                    objectName: "txtEmptyFavorites_FavoritesScreen"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                }
            }
        }

        Rectangle {
            objectName: "listSearchFilter"
            anchors.fill: parent
            color: Theme.background
            visible: false

            // The list behind stays put; taps and drags stop here.
            MouseArea { anchors.fill: parent }

            UiScroll {
                id: searchScroll
                anchors.fill: parent
                contentHeight: searchResults.y + searchResults.height + Theme.spacing

                UiList {
                    id: searchResults
                    objectName: "wrapButtonFavoritesSearchFilter"
                    x: Theme.spacing
                    y: 4
                    width: parent.width - 2 * Theme.spacing
                    spacing: 24
                    scroller: searchScroll
                }
            }
        }
    }

    UiTemplate { objectName: "templateItemFavorites"; component: Component { FavoriteItem { } } }
}
