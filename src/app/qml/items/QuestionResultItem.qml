import QtQuick
import Practice.Components

// One answered question on the result page: the question, the four options marked right or
// wrong, the explanation, and bookmark and report at the top right.
Item {
    id: root

    // One item of the list, holding all that is read of its question.
    Accessible.role: Accessible.ListItem
    // Under an open popup (Layers), as the base components do.
    Accessible.ignored: !enabled
    width: parent ? parent.width : 0
    height: body.height + 2 * 48

    UiCard { anchors.fill: parent }

    UiImage {
        objectName: "imgTrueFalseBackground"
        anchors.left: parent.left
        anchors.leftMargin: 22
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 44
        width: 14
        radius: 7
        color: Theme.accent
    }

    Column {
        id: body
        anchors.left: parent.left
        anchors.leftMargin: 60
        y: 48
        width: root.width - 60 - 44
        spacing: 24

        UiLabel {
            id: requirement
            objectName: "txtRequirementResultItem"
            // On the reading start, clear of the corner buttons.
            anchors.left: parent.left
            width: parent.width - actions.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        UiLabel {
            objectName: "txtQuestionResultItem"
            // Clear of the corner buttons when it is the first line.
            anchors.left: parent.left
            width: requirement.visible ? parent.width : parent.width - actions.width
            bold: true
            font.pixelSize: Theme.fontBody
        }
        Column {
            objectName: "wrapItemAnswer"
            width: parent.width
            spacing: 4

            AnswerItem { letter: "A" }
            AnswerItem { letter: "B" }
            AnswerItem { letter: "C" }
            AnswerItem { letter: "D" }
        }
        Item {
            objectName: "wrapTextResult"
            width: parent.width
            height: resultText.height + 2 * 28

            UiImage {
                objectName: "wrapResult"
                anchors.fill: parent
                radius: 28
                color: Theme.accentSoft
            }
            UiLabel {
                id: resultText
                objectName: "txtTextResult"
                x: 32
                y: 28
                width: parent.width - 64
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    // After the body, so a screen reader reads the question before the buttons about it.
    Row {
        id: actions
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        spacing: 0

        UiButton {
            objectName: "buttonReport"
            width: 100; height: 100
            radius: 50
            UiImage {
                anchors.centerIn: parent
                width: 56; height: 56
                picture: "icon:flag"
                color: Theme.textMuted
            }
        }
        UiButton {
            objectName: "buttonBookmark"
            width: 100; height: 100
            radius: 50
            UiImage {
                objectName: "buttonBookmarkIcon"
                anchors.centerIn: parent
                width: 64; height: 64
                picture: "icon:bookmark_border"
                color: Theme.warningStrong
            }
        }
    }
}
