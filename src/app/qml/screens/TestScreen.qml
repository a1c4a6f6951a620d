import QtQuick
import "../components"

UiScreen {
    id: root

    UiScroll {
        objectName: "ScrollView_ResultScreenQuestion"
        anchors.fill: parent
        contentHeight: results.height

        Column { id: results; objectName: "wrapTestResultContent"; width: root.width }
    }
}
