pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The theory notes of all topics: a panel that slides in from the left over a dimmed screen.
UiPopup {
    id: root

    // A tap beside the panel closes it, as its close button does, which is the one read out.
    UiButton {
        anchors.fill: parent
        pressedTint: "transparent"
        activeFocusOnTab: false
        Accessible.ignored: true
        onTapped: closeButton.tapped()
        UiImage {
            objectName: "backgroundTransfarent_TheoryPopup"
            anchors.fill: parent
            color: Qt.rgba(56 / 255, 56 / 255, 56 / 255, 0)
        }
    }

    Rectangle {
        id: drawer
        objectName: "WrapTheoryContent"
        x: -900
        width: 900
        height: parent.height
        // The logic slides the drawer by x from the left edge; a mirrored layout shows it from
        // the right edge.
        transform: Translate {
            x: drawer.LayoutMirroring.enabled ? drawer.parent.width - 2 * drawer.x - drawer.width : 0
        }
        color: Theme.background

        MouseArea { anchors.fill: parent }

        Rectangle {
            id: bar
            width: parent.width
            height: Theme.headerHeight
            color: Theme.header

            UiImage {
                id: barIcon
                anchors.left: parent.left
                anchors.leftMargin: 48
                anchors.verticalCenter: parent.verticalCenter
                width: 76; height: 76
                picture: "icon:menu_book"
                color: Theme.textOnAccent
            }
            UiLabel {
                objectName: "txtTitle_TheoryPopup"
                anchors.left: barIcon.right
                anchors.leftMargin: 32
                anchors.right: closeButton.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                // Two lines, then a smaller size, as the header's title: never cut.
                height: 156
                verticalAlignment: Text.AlignVCenter
                color: Theme.textOnAccent
                bold: true
                font.pixelSize: Theme.fontTitle
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontCaption
                lineHeight: 0.92
            }
            UiIconButton {
                id: closeButton
                objectName: "buttonClose_TheoryPopup"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
            }
        }

        Item {
            id: searchBar
            anchors.top: bar.bottom
            width: parent.width
            height: 190

            UiSearchField {
                anchors.fill: parent
                anchors.margins: Theme.spacing
                anchors.bottomMargin: 20
                fieldName: "searchInputField_TheoryPopup"
                buttonName: "buttonSearch_TheoryPopup"
                iconName: "iconButtonSearch_TheoryPopup"
                loadingName: "iconLoadingObject_TheoryPopup"
                loadingTransformName: "iconLoadingTransform_TheoryPopup"
            }
        }

        UiScroll {
            id: theoryScroll
            anchors.top: searchBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: theoryList.height + 2 * Theme.spacing

            UiList {
                id: theoryList
                objectName: "wrapButtonTheory"
                x: Theme.spacing
                width: parent.width - 2 * Theme.spacing
                spacing: 20
                scroller: theoryScroll
            }
        }

        Rectangle {
            objectName: "listSearchResult_TheoryPopup"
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
                    width: parent.width - 2 * Theme.spacing
                    spacing: 20

                    UiLabel {
                        objectName: "textSearchResults_TheoryPopup"
                        width: parent.width
                        richText: true
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    UiList {
                        objectName: "wrapButtonTheorySearch"
                        width: parent.width
                        spacing: 20
                        scroller: resultsScroll
                    }
                }
            }
        }
    }

    UiTemplate { objectName: "templateItemTheory"; component: Component { TheoryItem { } } }
}
