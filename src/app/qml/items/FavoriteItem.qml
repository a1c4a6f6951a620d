import QtQuick
import Practice.Components

// One kept question: its number, the question, where it comes from and when it was kept, and
// at the right the button that drops it from the favorites (or keeps it again).
UiButton {
    id: root

    objectName: "btnFavoritesItem"
    width: parent ? parent.width : 0
    height: Math.max(220, texts.height + 2 * 40)
    radius: Theme.radius

    UiCard { anchors.fill: parent }

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.top: parent.top
        anchors.topMargin: 44
        width: 100; height: 100
        radius: 50
        color: Theme.accentSoft

        UiLabel {
            objectName: "txtButtonFavoritesNumb"
            anchors.centerIn: parent
            bold: true
            color: Theme.accentDark
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.NoWrap
        }
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 32
        anchors.right: bookmark.left
        anchors.rightMargin: 12
        y: 40
        spacing: 10

        UiLabel {
            objectName: "txtButtonFavoritesName"
            width: parent.width
            bold: true
            font.pixelSize: Theme.fontBody
            maximumLineCount: 3
        }
        UiLabel {
            objectName: "txtButtonFavoritesPath"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Row {
            width: parent.width
            spacing: 12

            UiImage {
                id: clock
                anchors.verticalCenter: parent.verticalCenter
                width: 40; height: 40
                picture: "icon:schedule"
                color: Theme.textMuted
            }
            UiLabel {
                objectName: "txtButtonFavoritesTime"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - clock.width - parent.spacing
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                maximumLineCount: 1
            }
        }
    }

    UiButton {
        id: bookmark
        objectName: "buttonBookmark"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 120; height: 120
        radius: 60

        UiImage {
            objectName: "imageButtonBookmark"
            anchors.centerIn: parent
            width: 68; height: 68
            picture: "icon:delete_outline"
            color: Theme.textMuted
        }
    }
}
