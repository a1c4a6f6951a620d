pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The topics of a level, its mixed-test entry first, and a search over all topics.
UiScreen {
    id: root

    Item {
        id: searchBar
        width: parent.width
        height: 200

        UiSearchField {
            anchors.fill: parent
            anchors.margins: Theme.spacing
            anchors.bottomMargin: 20
            fieldName: "searchInputField"
            buttonName: "buttonSearch_TopicScreen"
            iconName: "iconButtonSearch"
            loadingName: "iconLoadingObject_TopicScreen"
            loadingTransformName: "iconLoadingTransform_TopicScreen"
        }
    }

    UiScroll {
        id: topicScroll
        objectName: "ListScrollView_TopicScreen"
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: topics.height + 2 * Theme.spacing

        UiList {
            id: topics
            objectName: "wrapButtonTopic"
            x: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing
            scroller: topicScroll
            component: Component { TopicItem { } }

            UiButton {
                objectName: "buttonMixed_TopicScreen"
                width: parent.width
                height: Math.max(250, mixedTexts.height + 2 * 48)
                radius: Theme.radius

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.accent }
                        GradientStop { position: 1; color: Theme.accentDark }
                    }
                }
                UiImage {
                    id: mixedIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 48
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100; height: 100
                    picture: "icon:emoji_events"
                    color: Theme.textOnAccent
                }
                Column {
                    id: mixedTexts
                    anchors.left: mixedIcon.right
                    anchors.leftMargin: 40
                    anchors.right: mixedArrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    UiLabel {
                        objectName: "txtButtonMixedName"
                        width: parent.width
                        color: Theme.textOnAccent
                        bold: true
                        font.pixelSize: Theme.fontLarge
                    }
                    UiLabel {
                        objectName: "txtButtonMixedInfo"
                        width: parent.width
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.fontSmall
                    }
                }
                UiImage {
                    id: mixedArrow
                    anchors.right: parent.right
                    anchors.rightMargin: 40
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64; height: 64
                    picture: "icon:chevron_right"
                    color: Theme.textOnAccent
                }
            }
            TopicItem { }
            TopicItem { }
            TopicItem { }
            TopicItem { }
            TopicItem { }
            TopicItem { }
        }
    }

    // The search results cover the topic list while a search is active.
    Rectangle {
        objectName: "listSearchResult"
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.background
        visible: false

        UiScroll {
            id: resultsScroll
            anchors.fill: parent
            contentHeight: results.height + 2 * Theme.spacing

            Column {
                id: results
                x: Theme.spacing
                width: root.width - 2 * Theme.spacing
                spacing: 24

                UiLabel {
                    objectName: "textSearchResults"
                    width: parent.width
                    richText: true
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                UiList {
                    objectName: "wrapButtonTopicSearch"
                    width: parent.width
                    spacing: 24
                    scroller: resultsScroll
                }
            }
        }
    }

    UiTemplate { objectName: "templateItemTopicSearch"; component: Component { TopicItem { } } }
    UiTemplate { objectName: "templateItemCategoryNameSearch"; component: Component { CategoryHeader { } } }
}
