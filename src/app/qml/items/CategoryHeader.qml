import QtQuick
import Practice.Components

// The level name above a group of search hits.
Item {
    width: parent ? parent.width : 0
    height: 96

    UiLabel {
        objectName: "txtCategoryName"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: parent.width - 24
        bold: true
        color: Theme.accentDark
        font.pixelSize: Theme.fontSmall
        font.capitalization: Font.AllUppercase
        font.letterSpacing: LayoutMirroring.enabled ? 0 : 3 // spacing would break up a joined script
    }
}
