pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The mixed tests of a level as a path from top to bottom: taken, next, then locked.
UiScreen {
    id: root

    UiScroll {
        id: mixedScroll
        objectName: "ListScrollView_MixedScreen"
        anchors.fill: parent
        // The logic sizes the container from its row count; the page follows it.
        contentHeight: mixed.y + mixed.height + Theme.spacing

        UiList {
            id: mixed
            objectName: "wrapButtonMixed"
            y: 20
            width: root.width
            scroller: mixedScroll
        }
    }
    UiTemplate { objectName: "templateItemMixed"; component: Component { MixedItem { } } }
}
