pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The exams of a topic, one card each; a taken exam shows its score.
UiScreen {
    id: root

    UiScroll {
        id: examScroll
        objectName: "ListScrollView_ExamScreen"
        anchors.fill: parent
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
