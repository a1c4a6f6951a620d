import QtQuick
import Practice.Components

// The bar above every screen: back on the left, the title, then theory, translate, share and
// settings on the right.
Rectangle {
    // Large text makes the bar taller rather than cutting its title.
    height: Math.max(Theme.headerHeight, titles.height + 24)
    color: Theme.header

    UiIconButton {
        objectName: "buttonBack"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_back"
    }

    // A long title takes a second line, then a smaller size, before it is cut; a subtitle, when
    // a screen gives one, names what the screen belongs to.
    Column {
        id: titles
        anchors.left: parent.left
        anchors.leftMargin: 180
        anchors.right: actions.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        UiLabel {
            objectName: "txtName_Header"
            width: parent.width
            height: (subtitle.visible ? 112 : 156) * Math.max(1, Theme.textScale * 0.9)
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnAccent
            bold: true
            font.pixelSize: Theme.fontTitle
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontCaption + 6
            lineHeight: 0.92
            maximumLineCount: Theme.textScale > 1.2 ? 3 : 2
            text: qsTr("Grammar Practice")
        }
        UiLabel {
            id: subtitle
            objectName: "txtSubtitle_Header"
            width: parent.width
            visible: text.length > 0
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontCaption
            maximumLineCount: Theme.textScale > 1.2 ? 2 : 1
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        UiIconButton { objectName: "buttonTheory"; icon: "menu_book" }
        UiIconButton {
            objectName: "buttonTranslate"
            icon: "translate"
            iconObjectName: "iconButtonTranslate"
            Rectangle {
                objectName: "buttonTranslateChoose"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 22
                width: 28; height: 28; radius: 14
                color: Theme.warning
                border.color: Theme.textOnAccent
                border.width: 4
            }
        }
        UiIconButton { objectName: "buttonShare"; icon: "share" }
        UiIconButton { objectName: "buttonSetting"; icon: "settings" }
    }
}
