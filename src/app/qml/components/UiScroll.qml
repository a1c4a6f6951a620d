import QtQuick

// Scroll view facet: normalizedX, normalizedY (1 is the top), scrolled(), refreshRequested().
// With pullToRefresh the content may be dragged down past its top; letting go further than
// pullThreshold below it asks once for a reload.
Flickable {
    id: root

    property real normalizedX: 0
    property real normalizedY: 1
    property bool syncing: false
    property bool pullToRefresh: false
    property real pullThreshold: 220
    // How far the content is pulled down past its top, for a pull indicator to follow.
    readonly property real pullDistance: pullToRefresh ? Math.max(0, -contentY) : 0
    readonly property bool pullArmed: pull.armed
    signal scrolled()
    signal refreshRequested()

    clip: true
    boundsBehavior: pullToRefresh && pullThreshold > 0 ? Flickable.DragOverBounds : Flickable.StopAtBounds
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
    QtObject {
        id: pull
        property bool armed: false
    }
    // Armed only by a finger: the rebound and a programmatic move never ask for a reload, and
    // pulling back above the threshold before letting go calls it off.
    onDraggingChanged: {
        if (dragging)
            return
        const fire = pull.armed
        pull.armed = false
        if (fire)
            refreshRequested()
    }
    onContentYChanged: {
        if (dragging && pullToRefresh && pullThreshold > 0)
            pull.armed = contentY < -pullThreshold
        if (syncing)
            return
        syncing = true
        // A pull past either end still reads as that end.
        normalizedY = rangeY > 0 ? Math.max(0, Math.min(1, 1 - contentY / rangeY)) : 1
        syncing = false
        scrolled()
    }
}
