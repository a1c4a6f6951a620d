import QtQuick
import "../components"

UiScreen {
    id: root

    Rectangle {
        objectName: "bodyViewport"
        anchors.fill: parent
        color: "white"
    }
    Rectangle {
        objectName: "bodyBackground"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.04)
        visible: false
    }
    UiScroll {
        objectName: "ScrollView_ResultScreenQuestion"
        anchors.fill: parent
        contentHeight: results.height
        visible: false

        Column { id: results; objectName: "wrapTestResultContent"; width: root.width }
    }
    Item {
        visible: false
        UiLabel { objectName: "txtNext_TestScreen" }
        UiLabel { objectName: "txtPrev_TestScreen" }
        UiLabel { objectName: "txtExplanation_TestScreen" }
        UiLabel { objectName: "txtCorrect_ResultScreen" }
        UiLabel { objectName: "txtInCorrect_ResultScreen" }
        UiLabel { objectName: "txtReplay_ResultScreen" }
        UiLabel { objectName: "txtNextExercise_ResultScreen" }
    }
}
