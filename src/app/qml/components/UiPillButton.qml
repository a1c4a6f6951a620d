import QtQuick

// A rounded action button: filled with its tint, or white with an edge when outlined; an
// optional Material icon before (or after) the caption.
UiButton {
    id: root

    property string icon: ""
    property bool iconAfter: false
    property bool outlined: false
    property color tint: Theme.accent
    property color foreground: !root.interactable ? Theme.textMuted : outlined ? Theme.text : Theme.textOnAccent
    property alias captionObjectName: caption.objectName
    // The caption, for a button the logic does not fill.
    property alias captionText: caption.text
    // The width that shows the whole caption, for rows that share out their space.
    readonly property real naturalWidth: caption.implicitWidth + 2 * padding
                                         + (icon.length > 0 ? 60 + 16 : 0)
    property real padding: 36
    // A caption too long for the width goes on over more lines, and the button grows with it.
    property bool wrapCaption: false
    // A long caption shrinks to the button's width instead of being cut.
    property bool fitCaption: false

    // Greyed rather than faded, so that a disabled caption stays legible.
    disabledOpacity: 1
    height: wrapCaption ? Math.max(130, caption.height + 2 * 28) : 130
    radius: height / 2
    label: caption.text
    labelShown: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.outlined ? Theme.surface : root.interactable ? root.tint : Theme.divider
        border.width: root.outlined ? 3 : 0
        border.color: Theme.outline
    }
    Row {
        anchors.centerIn: parent
        spacing: 16
        layoutDirection: root.iconAfter ? Qt.RightToLeft : Qt.LeftToRight

        // The icon gives way to the caption when both do not fit.
        UiImage {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon.length > 0 && root.width >= root.naturalWidth
            width: 60; height: 60
            picture: "icon:" + root.icon
            color: root.foreground
        }
        UiLabel {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * root.padding - (glyph.visible ? glyph.width + 16 : 0))
            bold: true
            color: root.foreground
            font.pixelSize: Theme.fontBody
            fontSizeMode: root.fitCaption ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Theme.fontCaption
            wrapMode: root.wrapCaption ? Text.Wrap : Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
