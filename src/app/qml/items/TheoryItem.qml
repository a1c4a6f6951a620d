import QtQuick
import Practice.Components

// A topic with theory notes in the theory panel.
UiButton {
    width: parent ? parent.width : 0
    height: Math.max(150, name.height + 2 * 32)
    radius: Theme.radius

    UiCard { anchors.fill: parent }

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 88; height: 88; radius: 44
        color: Theme.accentSoft
        UiLabel {
            objectName: "txtButtonTheoryNumb"
            anchors.centerIn: parent
            bold: true
            color: Theme.accentDark
            font.pixelSize: Theme.fontSmall
        }
    }
    UiLabel {
        id: name
        objectName: "txtButtonTheoryName"
        anchors.left: badge.right
        anchors.leftMargin: 32
        anchors.right: book.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        bold: true
    }
    UiImage {
        id: book
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 60; height: 60
        picture: "icon:menu_book"
        color: Theme.accent
    }
}
