import QtQuick
import Practice.Components

// A topic row: its number, name and a line of information; on theory rows of the search a
// book mark replaces the arrow. The name wraps in full, however long.
UiButton {
    id: root

    width: parent ? parent.width : 0
    height: Math.max(200, texts.height + 2 * 44)
    radius: Theme.radius

    UiCard { anchors.fill: parent }

    Item {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        width: 112; height: 112

        UiImage {
            objectName: "imageIconTopic"
            anchors.fill: parent
            radius: 56
            color: Theme.accentSoft
        }
        UiLabel {
            objectName: "txtButtonTopicNumb"
            anchors.centerIn: parent
            bold: true
            color: Theme.accentDark
            font.pixelSize: Theme.fontBody
        }
        UiImage {
            objectName: "IconTheory"
            anchors.centerIn: parent
            width: 60; height: 60
            picture: "icon:menu_book"
            color: Theme.textOnAccent
            visible: false
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 36
        anchors.right: arrow.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        UiLabel {
            objectName: "txtButtonTopicName"
            width: parent.width
            bold: true
            font.pixelSize: Theme.fontBody
        }
        UiLabel {
            objectName: "txtButtonTopicInfoExam"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            maximumLineCount: 1
        }
        UiMasteryBar {
            objectName: "wrapMastery"
            width: parent.width
        }
    }
    UiImage {
        id: arrow
        objectName: "iconArrow"
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 60; height: 60
        picture: "icon:chevron_right"
        color: Theme.textMuted
    }
}
