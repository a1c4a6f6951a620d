import QtQuick
import Practice.Components

// One option in a result row: its letter (or a tick or cross) and the option text. The text is
// read with the letter and whether it was chosen and is right, which the marks show.
Item {
    id: root

    property alias letter: letterLabel.text

    width: parent ? parent.width : 0
    height: Math.max(marker.height + 12, answerText.height + 20)

    Item {
        id: marker
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        // The ring grows with the letter it holds.
        width: Math.round(72 * Math.max(1, Theme.textScale))
        height: width

        UiMark {
            objectName: "iconTrueFalse_Image"
            anchors.fill: parent
            picture: "icon:radio_button_unchecked"
        }
        UiLabel {
            id: letterLabel
            objectName: "iconTrueFalse_Text"
            Accessible.ignored: true
            anchors.centerIn: parent
            bold: true
            color: Theme.textMuted
            font.pixelSize: Theme.fontNote
            wrapMode: Text.NoWrap
        }
    }

    UiLabel {
        id: answerText
        objectName: "txtItemAnswer"
        anchors.left: marker.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.fontSmall
    }
}
