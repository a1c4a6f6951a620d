import QtQuick
import "../components"

UiScreen {
    Rectangle { objectName: "bodyViewport_ViewFavoritesScreen"; anchors.fill: parent; color: "white" }
    Rectangle {
        objectName: "bodyBackground_ViewFavoritesScreen"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.04)
        visible: false
    }
}
