import QtQuick
import "../components"

UiScreen {
    id: root

    UiScroll {
        objectName: "ListScrollView_HomeScreen"
        anchors.fill: parent
        contentHeight: levels.height + 2 * Theme.spacing

        Column {
            id: levels
            objectName: "wrapButtonLevel"
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing
        }
    }
}
