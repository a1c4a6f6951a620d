pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The exams of a topic, one card each; a taken exam shows its score.
UiScreen {
    id: root

    UiScroll {
        objectName: "ListScrollView_ExamScreen"
        anchors.fill: parent
        contentHeight: exams.height + 2 * Theme.spacing

        Column {
            id: exams
            objectName: "wrapButtonExam"
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing
        }
    }
    UiTemplate { objectName: "templateItemExam"; component: Component { ExamItem { } } }
}
