import QtQuick

// The tip of HoverTip's button: after a short rest of the pointer, a dark pill under the
// button (above it near the bottom edge), kept inside this item, which should cover the canvas.
Rectangle {
    id: tip

    property point place: Qt.point(0, 0)
    property alias captionObjectName: caption.objectName

    visible: false
    x: place.x
    y: place.y
    z: 1000
    width: Math.min(parent.width - 2 * Theme.spacing, caption.implicitWidth + 2 * 36)
    height: caption.height + 2 * 20
    radius: height / 2
    color: Theme.notice

    function reveal() {
        const button = HoverTip.button
        if (!button || !button.visible)
            return
        place = button.tipBeside ? beside(button) : belowOrAbove(button)
        visible = true
    }
    function belowOrAbove(button: UiButton): point {
        const below = button.mapToItem(tip.parent, button.width / 2, button.height + 12)
        const above = button.mapToItem(tip.parent, button.width / 2, -12)
        const px = Math.max(Theme.spacing, Math.min(parent.width - width - Theme.spacing,
                                                     below.x - width / 2))
        return Qt.point(px, below.y + height <= parent.height ? below.y : above.y - height)
    }
    function beside(button: UiButton): point {
        const start = button.mapToItem(tip.parent, LayoutMirroring.enabled ? button.width + 16 : -16,
                                       button.height / 2)
        const px = LayoutMirroring.enabled ? start.x : start.x - width
        return Qt.point(Math.max(Theme.spacing, Math.min(parent.width - width - Theme.spacing, px)),
                        start.y - height / 2)
    }

    Connections {
        target: HoverTip
        function onButtonChanged() {
            tip.visible = false
            if (HoverTip.button)
                rest.restart()
            else
                rest.stop()
        }
    }
    Timer {
        id: rest
        interval: 600
        onTriggered: tip.reveal()
    }
    UiLabel {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tip.parent.width - 2 * Theme.spacing - 2 * 36)
        color: Theme.textOnAccent
        font.pixelSize: Theme.fontSmall
        text: HoverTip.text
        maximumLineCount: 2
    }
}
