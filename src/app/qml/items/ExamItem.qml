import QtQuick
import Practice.Components

// One exam of a topic: its number on a circle, name and size, and once taken the score ring
// with the right and wrong counts.
UiButton {
    id: root

    objectName: "btnExamItem"
    width: parent ? parent.width : 0
    height: Math.max(230, texts.height + 2 * 40)
    radius: Theme.radius

    UiCard { anchors.fill: parent }

    UiImage {
        id: badge
        objectName: "imageIconExam"
        anchors.left: parent.left
        anchors.leftMargin: 44
        anchors.verticalCenter: parent.verticalCenter
        width: 130; height: 130
        radius: 65
        color: Theme.divider

        UiLabel {
            objectName: "txtButtonExamNumb"
            anchors.centerIn: parent
            bold: true
            color: Theme.textMuted
            font.pixelSize: Theme.fontLarge
            wrapMode: Text.NoWrap
        }
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 40
        anchors.right: score.visible ? score.left : parent.right
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        UiLabel {
            objectName: "txtButtonExamName"
            width: parent.width
            bold: true
            font.pixelSize: Theme.fontLarge
        }
        UiLabel {
            objectName: "txtButtonExamCount"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            maximumLineCount: 1
        }
    }

    Row {
        id: score
        objectName: "objectScoreItem"
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 28
        visible: false

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Row {
                // Each row at the reading start, however wide its count.
                anchors.left: parent.left
                spacing: 8
                UiImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44
                    picture: "icon:check_circle"
                    color: Theme.accent
                }
                UiLabel {
                    objectName: "txtButtonExamCountTrue"
                    anchors.verticalCenter: parent.verticalCenter
                    bold: true
                    color: Theme.accent
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.NoWrap
                }
            }
            Row {
                anchors.left: parent.left
                spacing: 8
                UiImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44
                    picture: "icon:cancel"
                    color: Theme.danger
                }
                UiLabel {
                    objectName: "txtButtonExamCountFalse"
                    anchors.verticalCenter: parent.verticalCenter
                    bold: true
                    color: Theme.danger
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.NoWrap
                }
            }
        }

        UiImage {
            objectName: "imageIconPercent"
            width: 150; height: 150
            fillMethod: "radial"
            ringWidth: 14
            trackColor: Theme.divider
            color: Theme.accent
            fillAmount: 0

            UiLabel {
                objectName: "txtButtonExamScore"
                anchors.centerIn: parent
                bold: true
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.NoWrap
            }
        }
    }
}
