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
        const below = button.mapToItem(tip.parent, button.width / 2, button.height + 12)
        const above = button.mapToItem(tip.parent, button.width / 2, -12)
        const px = Math.max(Theme.spacing, Math.min(parent.width - width - Theme.spacing,
                                                     below.x - width / 2))
        const py = below.y + height <= parent.height ? below.y : above.y - height
        place = Qt.point(px, py)
        visible = true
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
