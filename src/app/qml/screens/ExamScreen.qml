pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The exams of a topic, one card each; a taken exam shows its score. While the topic holds
// questions the learner got wrong, a button above the list retries them.
UiScreen {
    id: root

    Item {
        id: retry
        objectName: "wrapRetryMistakes_ExamScreen"
        width: parent.width
        height: visible ? 170 : 0
        visible: false

        UiPillButton {
            objectName: "buttonRetryMistakes_ExamScreen"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.bottom: parent.bottom
            icon: "replay"
            tint: Theme.danger
            captionObjectName: "txtRetryMistakes_ExamScreen"
        }
    }

    UiScroll {
        id: examScroll
        objectName: "ListScrollView_ExamScreen"
        anchors.top: retry.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: exams.height + 2 * Theme.spacing

        UiList {
            id: exams
            objectName: "wrapButtonExam"
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing
            scroller: examScroll
        }
    }
    UiTemplate { objectName: "templateItemExam"; component: Component { ExamItem { } } }
}
