import QtQuick
import Practice.Components

// Which layer of the canvas holds the keys. The canvas's children stack in their order: the
// screens first, then the popups. An open popup that covers what lies beneath it (a UiPopup)
// disables every layer under it, so nothing there takes a key, a tap or the focus,
// Tab walks only its own controls, and what lies beneath leaves the accessibility tree. The
// focus moves into what was opened: the top open popup, else the screen shown; when a popup
// closes it goes back to the control that had it, if that still shows.
Item {
    id: root

    required property Item canvas
    required property Item screens

    // The top open popup that covers what lies beneath it, if any.
    readonly property Item topPopup: {
        const layers = root.canvas.children
        for (let i = layers.length - 1; i >= 0; --i) {
            if (layers[i].visible && root.blocksBelow(layers[i]))
                return layers[i]
        }
        return null
    }
    // The screen below the header that shows now.
    readonly property Item shownScreen: {
        const shown = root.screens.children
        for (let i = 0; i < shown.length; ++i) {
            if (shown[i].visible)
                return shown[i]
        }
        return null
    }
    // Where the focus belongs: the face itself, not the control its host last focused, so Enter
    // goes to the screen's own keys, not to a button met before. A host shown before it has
    // made its face moves the focus once it has.
    readonly property Item target: {
        const layer = root.topPopup ?? root.shownScreen
        return layer ? root.face(layer) : null
    }
    // The control that had the focus when a popup covered it.
    property Item coveredFocus: null

    // What a layer shows: itself, or what its host made (Part).
    function face(layer: Item): Item {
        return layer instanceof Part ? (layer as Part).item as Item : layer
    }
    // A popup made on first use covers nothing before it is made.
    function blocksBelow(layer: Item): bool {
        return root.face(layer) instanceof UiPopup
    }
    function holds(layer: Item, item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === layer)
                return true
        }
        return false
    }
    function takesKeys(item: Item): bool {
        return !!item && item.visible && item.enabled
    }

    function settle() {
        const focused = Window.activeFocusItem
        let covered = false
        const layers = root.canvas.children
        for (let i = layers.length - 1; i >= 0; --i) {
            const layer = layers[i]
            if (covered && layer.enabled && root.holds(layer, focused))
                root.coveredFocus = focused
            layer.enabled = !covered
            covered = covered || (layer.visible && root.blocksBelow(layer))
        }
        const target = root.target
        // The header of the screens is as good a place as the screen itself.
        const top = root.topPopup ?? root.screens.parent
        if (!target || (root.takesKeys(focused) && root.holds(top, focused)))
            return
        const resumed = root.coveredFocus
        if (root.takesKeys(resumed) && root.holds(top, resumed)) {
            root.coveredFocus = null
            resumed.forceActiveFocus()
        } else {
            target.forceActiveFocus()
        }
    }
    onTopPopupChanged: settle()
    onTargetChanged: settle()
}
