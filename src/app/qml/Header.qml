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

    // A long title takes a second line, then a smaller size, before it is cut; at large text it
    // wraps instead, and the bar grows with it. A subtitle, when a screen gives one, names what
    // the screen belongs to.
    Column {
        id: titles
        anchors.left: parent.left
        anchors.leftMargin: 180
        anchors.right: actions.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        UiLabel {
            id: title
            readonly property bool large: Theme.textScale > 1.2
            objectName: "txtName_Header"
            width: parent.width
            // At large text as tall as the title needs, up to three lines at the large size.
            height: large ? Math.min(wrapped.implicitHeight, 3 * wrapped.lineHeight * Theme.fontLarge * 1.25)
                          : subtitle.visible ? 112 : 156
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnAccent
            bold: true
            font.pixelSize: large ? Theme.fontLarge : Theme.fontTitle
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontCaption + 6
            lineHeight: 0.92
            maximumLineCount: large ? undefined : 2
            text: qsTr("Grammar Practice")
        }
        // The title wrapped at the large size, measured apart from the title, whose size follows
        // the height.
        Text {
            id: wrapped
            visible: false
            width: title.width
            text: title.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            lineHeight: title.lineHeight
            wrapMode: Text.Wrap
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
