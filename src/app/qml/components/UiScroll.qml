import QtQuick
import QtQuick.Controls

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
    // A thin bar at the reading end tells that there is more to scroll and where the view is.
    ScrollIndicator.vertical: ScrollIndicator {
        id: indicator
        objectName: "scrollIndicator"
        padding: 6
        // The view places its bar only when a size changes; a turn of the reading direction
        // moves it to the other edge at once.
        onMirroredChanged: x = mirrored ? 0 : root.width - width
        contentItem: Rectangle {
            visible: indicator.size < 1
            implicitWidth: 10
            implicitHeight: 10
            radius: 5
            color: Theme.textMuted
            opacity: 0.55
        }
    }
    boundsBehavior: pullToRefresh && pullThreshold > 0 ? Flickable.DragOverBounds : Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    readonly property real rangeX: Math.max(0, contentWidth - width)
    readonly property real rangeY: Math.max(0, contentHeight - height)

    // Items of the content to keep on screen (View::KeepInView): the view scrolls as little as
    // shows them all, or the first alone when they do not fit together, now and whenever the
    // view or its content changes size, until a drag of the learner lets them go.
    property var keptInView: []
    function reveal() {
        let top = Infinity, bottom = -Infinity, firstTop = 0, firstBottom = 0
        for (const item of keptInView) {
            if (!item || !item.visible)
                continue
            const at = item.mapToItem(contentItem, 0, 0)
            if (top === Infinity) {
                firstTop = at.y
                firstBottom = at.y + item.height
            }
            top = Math.min(top, at.y)
            bottom = Math.max(bottom, at.y + item.height)
        }
        if (top === Infinity)
            return
        if (bottom - top + 2 * Theme.spacing > height) {
            top = firstTop
            bottom = Math.min(firstBottom, firstTop + height)
        }
        const margin = Math.min(Theme.spacing, Math.max(0, (height - (bottom - top)) / 2))
        let y = contentY
        if (top - margin < y)
            y = top - margin
        else if (bottom + margin > y + height)
            y = bottom + margin - height
        // Not rangeY: a size handler may run before that binding has caught up.
        contentY = Math.max(0, Math.min(contentHeight - height, y))
    }
    onKeptInViewChanged: reveal()
    onHeightChanged: reveal()
    onContentHeightChanged: reveal()
    onMovementStarted: keptInView = []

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
