import QtQuick
import Practice.Components

// A question the learner got wrong: the question, the right answer, how many right answers in
// a row it has of those that learn it, and the explanation.
Item {
    id: root

    width: parent ? parent.width : 0
    height: texts.height + 2 * 40

    UiCard { anchors.fill: parent }

    Rectangle {
        id: mark
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.top: parent.top
        anchors.topMargin: 44
        width: 84; height: 84
        radius: 42
        color: Theme.dangerSoft

        UiImage {
            anchors.centerIn: parent
            width: 52; height: 52
            picture: "icon:close"
            color: Theme.danger
        }
    }
    Column {
        id: texts
        anchors.left: mark.right
        anchors.leftMargin: 32
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 40
        spacing: 14

        UiLabel {
            objectName: "txtMistakeQuestion"
            width: parent.width
            bold: true
            font.pixelSize: Theme.fontBody
        }
        UiLabel {
            objectName: "txtMistakeAnswer"
            width: parent.width
            color: Theme.rightAnswer
            bold: true
            font.pixelSize: Theme.fontSmall
        }
        UiLabel {
            objectName: "txtMistakeProgress"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        UiLabel {
            objectName: "txtMistakeExplanation"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
