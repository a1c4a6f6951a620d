import QtQuick

// Scroll view facet: normalizedX, normalizedY (1 is the top), scrolled().
Flickable {
    id: root

    property real normalizedX: 0
    property real normalizedY: 1
    property bool syncing: false
    signal scrolled()

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    readonly property real rangeX: Math.max(0, contentWidth - width)
    readonly property real rangeY: Math.max(0, contentHeight - height)

    function place() {
        syncing = true
        contentX = normalizedX * rangeX
        contentY = (1 - normalizedY) * rangeY
        syncing = false
        scrolled()
    }
    onNormalizedXChanged: if (!syncing) place()
    onNormalizedYChanged: if (!syncing) place()
    onContentYChanged: {
        if (syncing)
            return
        syncing = true
        normalizedY = rangeY > 0 ? 1 - contentY / rangeY : 1
        syncing = false
        scrolled()
    }
}
