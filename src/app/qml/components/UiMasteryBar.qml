import QtQuick

// How much of a level or topic the learner has mastered: a thin bar of the share of its
// exercises whose latest answer is right, and the share in words. Hidden until the logic
// shows it (search rows never do).
Item {
    id: root

    height: 44
    visible: false

    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        height: 16
        radius: 8
        color: Theme.divider
    }
    UiImage {
        objectName: "barMastery"
        anchors.fill: track
        radius: 8
        fillMethod: "horizontal"
        fillAmount: 0
        color: Theme.accent
    }
    UiLabel {
        objectName: "txtMastery"
        anchors.left: track.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
        maximumLineCount: 1
    }
}
