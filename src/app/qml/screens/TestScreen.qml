import QtQuick
import Practice.Components

// The running test: the question part, one question at a time, and after the last question
// the result part in its place.
UiScreen {
    UiImage {
        objectName: "bodyViewport"
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        objectName: "bodyBackground"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.04)
        visible: false
    }

    TestQuestionPart { anchors.fill: parent }
    TestResultPart { anchors.fill: parent }
}
