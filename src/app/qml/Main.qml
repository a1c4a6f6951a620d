import QtQuick
import QtQuick.Window
import Practice
import Practice.Components
import Practice.Screens
import Practice.Popups

// The phone-portrait canvas of 1080 × 1920, scaled uniformly to fit the window.
Window {
    id: window

    required property AppBridge app

    width: 450
    height: 800
    visible: true
    title: qsTr("Practice")
    color: "#1e1e1e"

    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: window.app.PressBack()
    }

    Item {
        id: canvas
        objectName: "canvas"

        width: 1080
        height: 1920
        transformOrigin: Item.TopLeft
        scale: Math.min(window.width / width, window.height / height)
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        Item {
            objectName: "wrapScreen"
            anchors.fill: parent

            Header {
                id: header
                anchors.top: parent.top
                width: parent.width
                z: 10
            }
            Item {
                id: screens
                anchors.top: header.bottom
                // The house advert goes for good when there is no feed.
                anchors.bottom: houseAdvert && houseAdvert.visible ? houseAdvert.top : banner.top
                width: parent.width

                MainScreen { objectName: "mainScreen"; anchors.fill: parent; visible: true }
                TopicScreen { objectName: "topicScreen"; anchors.fill: parent }
                ExamScreen { objectName: "examScreen"; anchors.fill: parent }
                MixedScreen { objectName: "mixedScreen"; anchors.fill: parent }
                TestScreen { objectName: "testScreen"; anchors.fill: parent }
                FavoritesScreen { objectName: "favoritescreen"; anchors.fill: parent }
                ViewFavoritesScreen { objectName: "viewFavoriteScreen"; anchors.fill: parent }
            }
            // The house advert of the remote feed, above the banner area.
            UiButton {
                id: houseAdvert
                objectName: "AdsObject"
                anchors.bottom: banner.top
                width: parent ? parent.width : 0
                height: width * 155 / 780
                visible: false
                UiImage {
                    objectName: "Image_Ad"
                    anchors.fill: parent
                    color: Theme.divider
                }
            }
            Item {
                id: banner
                objectName: "FooterBanner"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0
            }
        }

        FavoritesFilterPopup { objectName: "favoritesFilterPopup"; anchors.fill: parent }
        TheoryPopup { objectName: "theoryPopup"; anchors.fill: parent }
        TranslatePopup { objectName: "translatePopup"; anchors.fill: parent }
        SettingPopup { objectName: "settingPopup"; anchors.fill: parent }
        ConfirmPopup { objectName: "confirmPopup"; anchors.fill: parent }
        RatePopup { objectName: "ratePopup"; anchors.fill: parent }
        WelcomePopup { objectName: "welcomePopup"; anchors.fill: parent }
        AlertPopup { objectName: "alertPopup"; anchors.fill: parent }
        LoadingPopup { objectName: "loadingPopup"; anchors.fill: parent }
        InAppBrowser { objectName: "inAppBrowser"; anchors.fill: parent }

        Pictures { }
    }
}
