pragma ComponentBehavior: Bound
import QtQuick

// A list the logic fills with rows (a row model the view layer sets as rowModel on first use).
// Only the rows in view have items: each is made from its row's shape as it scrolls in, and is
// reused as it scrolls out. Items declared inside come first and are always made. Inside a
// UiScroll, name it as `scroller`: the rows then follow that scroll view, which keeps one scroll
// position for the whole page; without one every row is made.
Item {
    id: root

    // The shape of the rows the logic asks for by position (View::ListItem).
    property Component component
    property real spacing: 0
    property Flickable scroller: null
    property var rowModel: null
    readonly property Item leadingItems: leading
    default property alias leadingData: leading.data

    property bool placing: false
    readonly property real rowsTop: leading.height > 0 ? leading.height + spacing : 0

    height: rowsTop + rows.contentHeight

    // Keeps the ListView over the part of the rows the scroll view shows. A hidden list is
    // placed when it shows again: placed while hidden, its rows' heights and the place they
    // give could chase each other without end.
    function place() {
        if (!root.visible || root.placing)
            return
        // Moving the rows re-estimates their height, which asks for a place again: that one
        // waits for the next change instead of chasing this one.
        root.placing = true
        let top = 0
        if (root.scroller)
            top = root.scroller.contentY - root.mapToItem(root.scroller.contentItem, 0, 0).y - root.rowsTop
        const offset = Math.max(0, Math.min(top, rows.contentHeight - rows.height))
        rows.y = root.rowsTop + offset
        rows.contentY = rows.originY + offset
        root.placing = false
    }

    Column {
        id: leading
        width: parent.width
        spacing: root.spacing
    }

    ListView {
        id: rows
        width: parent.width
        height: root.scroller ? root.scroller.height : contentHeight
        interactive: false
        reuseItems: true
        spacing: root.spacing
        model: root.rowModel

        onContentHeightChanged: root.place()
        onOriginYChanged: root.place()
        onCountChanged: root.place()

        delegate: Item {
            id: slot

            required property int index
            property bool rowShown: true
            // The row's item, made and bound by the row model.
            property Item content: null

            width: rows.width
            height: rowShown && content ? content.height : 0
            // A later row covers an earlier one, as in a column.
            z: index
            visible: rowShown

            onIndexChanged: root.rowModel.BindRow(slot, slot.index)
            Component.onCompleted: root.rowModel.BindRow(slot, slot.index)
        }
    }

    onYChanged: place()
    onRowsTopChanged: place()
    onVisibleChanged: place()
    Connections {
        target: root.scroller
        function onContentYChanged() { root.place() }
        function onHeightChanged() { root.place() }
    }
}
