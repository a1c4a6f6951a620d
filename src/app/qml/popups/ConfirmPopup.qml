import QtQuick
import "../components"

UiPopup {
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
    UiCard {
        anchors.centerIn: parent
        width: parent.width - 160
        height: 560
        Column {
            anchors.fill: parent
            anchors.margins: 64
            spacing: 24
            UiLabel { objectName: "txtConfirmTitle"; width: parent.width; bold: true; font.pixelSize: Theme.fontLarge }
            UiLabel { objectName: "txtConfirmContent"; width: parent.width; color: Theme.textMuted }
            UiLabel { objectName: "txtNo" }
            UiLabel { objectName: "txtYes" }
            UiLabel { objectName: "txtYesShowAd"; visible: false }
        }
    }
}
