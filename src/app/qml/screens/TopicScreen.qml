import QtQuick
import "../components"

UiScreen {
    id: root

    UiScroll {
        objectName: "ListScrollView_TopicScreen"
        anchors.fill: parent
        contentHeight: content.height + 2 * Theme.spacing

        Column {
            id: content
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing

            Column { objectName: "wrapButtonTopic"; width: parent.width; spacing: Theme.spacing }
            Column { objectName: "wrapButtonTopicSearch"; width: parent.width; spacing: Theme.spacing }
        }
    }
    UiTemplate { objectName: "templateItemTopicSearch"; component: Component { Item { } } }
    UiTemplate { objectName: "templateItemCategoryNameSearch"; component: Component { Item { } } }
}
