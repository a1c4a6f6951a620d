import QtQuick
import "components"

// The bar above every screen: title in the middle, actions at the sides.
Rectangle {
    height: Theme.headerHeight
    color: Theme.header

    UiLabel {
        objectName: "txtName_Header"
        anchors.centerIn: parent
        width: parent.width - 400
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        bold: true
        font.pixelSize: Theme.fontTitle
        maximumLineCount: 1
        text: qsTr("Practice")
    }
}
