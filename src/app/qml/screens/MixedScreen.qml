import QtQuick
import "../components"

UiScreen {
    id: root

    UiScroll {
        objectName: "ListScrollView_MixedScreen"
        anchors.fill: parent
        contentHeight: mixed.height

        Column { id: mixed; objectName: "wrapButtonMixed"; width: root.width }
    }
    UiTemplate { objectName: "templateItemMixed"; component: Component { Item { } } }
}
