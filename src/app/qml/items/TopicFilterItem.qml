import QtQuick
import Practice.Components

// One entry of the topic filter: the topic and, below it, its level. The chosen entry is
// filled with the selection colour.
UiButton {
    id: root

    width: parent ? parent.width : 0
    height: Math.max(140, names.height + 2 * 24)
    radius: 30

    UiImage {
        objectName: "backgroundButton"
        anchors.fill: parent
        radius: 30
        color: Theme.surface
    }
    // The edge darkens whatever colour the entry takes, so white entries read on the panel.
    Rectangle {
        anchors.fill: parent
        radius: 30
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(0, 0, 0, 0.06)
    }

    Column {
        id: names
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        UiLabel {
            objectName: "txtTopicName"
            width: parent.width
            bold: true
            color: Theme.filterText
            font.pixelSize: Theme.fontBody
        }
        // "All topics" has no level; the topic name then sits in the middle alone.
        UiLabel {
            objectName: "txtLevelName"
            width: parent.width
            visible: text.length > 0
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            maximumLineCount: 1
        }
    }
}
