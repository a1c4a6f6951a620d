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
    title: window.app.title
    color: "#1e1e1e"

    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: window.app.PressBack()
    }
    // A keyboard's command keys, by the number of their KeyCommand; the logic decides what each
    // does on the screen shown. A field being typed in keeps its letters and spaces.
    Shortcut { sequences: ["1", "A"]; enabled: Theme.keyboard; onActivated: window.app.PressKey(0) }
    Shortcut { sequences: ["2", "B"]; enabled: Theme.keyboard; onActivated: window.app.PressKey(1) }
    Shortcut { sequences: ["3", "C"]; enabled: Theme.keyboard; onActivated: window.app.PressKey(2) }
    Shortcut { sequences: ["4", "D"]; enabled: Theme.keyboard; onActivated: window.app.PressKey(3) }
    Shortcut {
        sequences: ["Return", "Enter", "Space"]
        enabled: Theme.keyboard
        onActivated: window.app.PressKey(4)
    }
    Shortcut { sequences: ["Ctrl+F"]; enabled: Theme.keyboard; onActivated: window.app.PressKey(5) }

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
        // A right-to-left language mirrors every anchor, row and list of the skin.
        LayoutMirroring.enabled: window.app.rightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        Layers { canvas: canvas; screens: screens }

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
                objectName: "screens"
                anchors.top: header.bottom
                // The house advert goes for good when there is no feed.
                anchors.bottom: houseAdvert && houseAdvert.visible ? houseAdvert.top : banner.top
                width: parent.width

                MainScreen { objectName: "mainScreen"; anchors.fill: parent; visible: true }
                Part { objectName: "topicScreen"; anchors.fill: parent; source: "Screens/TopicScreen.qml" }
                Part { objectName: "examScreen"; anchors.fill: parent; source: "Screens/ExamScreen.qml" }
                Part { objectName: "mixedScreen"; anchors.fill: parent; source: "Screens/MixedScreen.qml" }
                Part { objectName: "testScreen"; anchors.fill: parent; source: "Screens/TestScreen.qml" }
                Part { objectName: "favoritesScreen"; anchors.fill: parent; source: "Screens/FavoritesScreen.qml" }
                Part { objectName: "viewFavoritesScreen"; anchors.fill: parent; source: "Screens/ViewFavoritesScreen.qml" }
                Part { objectName: "mistakesScreen"; anchors.fill: parent; source: "Screens/MistakesScreen.qml" }
                Part { objectName: "progressScreen"; anchors.fill: parent; source: "Screens/ProgressScreen.qml" }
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

        // The greeting belongs to home: every sheet and popup lies over it.
        Part { objectName: "welcomePopup"; anchors.fill: parent; source: "Popups/WelcomePopup.qml" }
        Part { objectName: "favoritesFilterPopup"; anchors.fill: parent; source: "Popups/FavoritesFilterPopup.qml" }
        Part { objectName: "theoryPopup"; anchors.fill: parent; source: "Popups/TheoryPopup.qml" }
        Part { objectName: "translatePopup"; anchors.fill: parent; source: "Popups/TranslatePopup.qml" }
        Part { objectName: "settingPopup"; anchors.fill: parent; source: "Popups/SettingPopup.qml" }
        Part { objectName: "confirmPopup"; anchors.fill: parent; source: "Popups/ConfirmPopup.qml" }
        Part { objectName: "ratePopup"; anchors.fill: parent; source: "Popups/RatePopup.qml" }
        Part { objectName: "randomLevelsPopup"; anchors.fill: parent; source: "Popups/RandomLevelsPopup.qml" }
        Part { objectName: "alertPopup"; anchors.fill: parent; source: "Popups/AlertPopup.qml" }
        LoadingPopup { objectName: "loadingPopup"; anchors.fill: parent }
        InAppBrowser { objectName: "inAppBrowser"; anchors.fill: parent }
        UiHoverTip { objectName: "hoverTip"; captionObjectName: "txtHoverTip" }
        Loader { objectName: "fileDialogHost"; anchors.fill: parent; active: false; source: "FileDialogHost.qml" }

        Pictures { }
    }
}
