import QtQuick
import Practice.Components

// A level on the progress screen: its name, a bar of its exercises mastered and seen, and the
// three counts in words.
Item {
    id: root

    width: parent ? parent.width : 0
    height: texts.height + 2 * 40

    UiCard { anchors.fill: parent }

    Column {
        id: texts
        x: 48
        y: 40
        width: parent.width - 96
        spacing: 20

        UiLabel {
            objectName: "txtLevelProgressName"
            width: parent.width
            bold: true
            font.pixelSize: Theme.fontBody
            maximumLineCount: 1
        }
        Item {
            width: parent.width
            height: 24

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Theme.divider
            }
            UiImage {
                objectName: "barLevelSeen"
                anchors.fill: parent
                radius: 12
                fillMethod: "horizontal"
                fillAmount: 0
                color: Theme.warning
            }
            UiImage {
                objectName: "barLevelMastered"
                anchors.fill: parent
                radius: 12
                fillMethod: "horizontal"
                fillAmount: 0
                color: Theme.accent
            }
        }
        UiLabel {
            objectName: "txtLevelProgressCounts"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
