pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The topic filter of the favorites: a panel that drops from under the header over a dimmed
// screen; a tap outside it closes it.
UiPopup {
    id: root

    UiButton {
        id: backdrop
        objectName: "buttonBackdrop_FavoritesFilter"
        anchors.fill: parent
        pressedTint: "transparent"

        UiImage {
            objectName: "backgroundTransfarent_FavoritesFilter"
            anchors.fill: parent
            color: Qt.rgba(56 / 255, 56 / 255, 56 / 255, 0)
        }
    }

    // The panel slides within this strip below the header, so it comes out from behind it
    // instead of crossing it.
    Item {
        y: Theme.headerHeight
        width: parent.width
        height: parent.height - Theme.headerHeight
        clip: true

        Item {
            id: panel
            objectName: "WrapFilterContent"
            y: -1000
            width: parent.width
            height: Math.min(parent.height, content.height + 48)

            // Rounded below only: a rounded sheet with its top corners squared off.
            Rectangle {
                anchors.fill: parent
                radius: 60
                color: Theme.surface
            }
            Rectangle {
                width: parent.width
                height: 60
                color: Theme.surface
            }

            MouseArea { anchors.fill: parent }

            Column {
                id: content
                width: parent.width

                Item {
                    width: parent.width
                    height: 150

                    Rectangle {
                        id: titleBadge
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacing + 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96; height: 96
                        radius: 48
                        color: Theme.accentSoft

                        UiImage {
                            anchors.centerIn: parent
                            width: 60; height: 60
                            picture: "icon:filter_list"
                            color: Theme.accentDark
                        }
                    }
                    UiRoundButton {
                        objectName: "buttonClose_FavoritesFilterPopup"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: 100
                        icon: "close"
                        onTapped: backdrop.tapped()
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: Theme.spacing
                        width: parent.width - 2 * Theme.spacing
                        height: 2
                        color: Theme.divider
                    }
                }

                UiScroll {
                    id: topicsScroll
                    width: parent.width
                    height: Math.min(1100, contentHeight)
                    contentHeight: topics.height + 2 * 24

                    UiList {
                        id: topics
                        objectName: "wrapListTopicFavoritesFilter"
                        x: Theme.spacing
                        y: 24
                        width: parent.width - 2 * Theme.spacing
                        spacing: 16
                        scroller: topicsScroll
                    }
                }
            }
        }
    }

    UiTemplate { objectName: "templateItemTopicFilter"; component: Component { TopicFilterItem { } } }
}
