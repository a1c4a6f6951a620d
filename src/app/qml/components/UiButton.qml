import QtQuick

// Button facet: interactable, label, tapped(). Children are the button's face. The label names
// the button for assistive technology and, when the face does not show it (labelShown false),
// is the tip the window shows while a pointer rests on the button.
Item {
    id: root

    property bool interactable: true
    property color pressedTint: Theme.pressedTint
    property real radius: 0
    property string label: ""
    property bool labelShown: false
    // The tip lies beside the button, towards the reading start, rather than under it: for a
    // button in a column of rows, whose next row a tip below would cover.
    property bool tipBeside: false
    property real disabledOpacity: 0.45
    // For a button read as one option of several: whether it is the one chosen.
    property bool checked: false
    // Read after the name: what the face tells only by its colours, as right or wrong.
    property string accessibleDescription: ""
    signal tapped()

    opacity: interactable ? 1 : disabledOpacity
    // On a desktop Tab and the arrow keys move between controls; Enter or Space taps the one
    // with the focus, which a ring shows.
    activeFocusOnTab: Theme.keyboard && interactable

    // A hidden, covered or disabled button lets the key go on to the window's shortcuts.
    function activates(key: int): bool {
        return (key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space)
            && root.visible && root.enabled && root.interactable
    }
    Keys.onShortcutOverride: (event) => event.accepted = root.activates(event.key)
    Keys.onPressed: (event) => {
        if (root.activates(event.key)) {
            root.tapped()
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Right) {
            root.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Left) {
            root.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        } else {
            return
        }
        event.accepted = true
    }

    Accessible.role: Accessible.Button
    Accessible.name: label.length > 0 ? label : faceText(face)
    Accessible.description: accessibleDescription
    // Under an open popup (Layers) the button is disabled and leaves the accessibility tree.
    Accessible.ignored: !enabled
    // What the button shows: itself, or the item it lies over.
    property Item face: root

    // A button without a label is named by the texts its face shows, in their order; an icon
    // or emoji is a picture, not a word.
    function faceText(item: Item): string {
        const parts = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            const shown = child["text"]
            const font = child["font"]
            if (typeof shown === "string" && font !== undefined) {
                if (font.family === Theme.iconFamily || font.family === Theme.emojiFamily)
                    continue
                if (shown.length > 0)
                    parts.push(shown.replace(/<[^>]*>/g, ""))
            } else {
                const inner = faceText(child)
                if (inner.length > 0)
                    parts.push(inner)
            }
        }
        return parts.join(", ")
    }
    Accessible.onPressAction: if (interactable) tapped()

    function pointTip(hovered: bool) {
        if (hovered && !labelShown && label.length > 0) {
            HoverTip.text = label
            HoverTip.button = root
        } else if (HoverTip.button === root) {
            HoverTip.button = null
        }
    }
    Component.onDestruction: pointTip(false)
    onVisibleChanged: if (!visible) pointTip(false)

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.pressedTint
        visible: area.pressed && root.interactable
        z: 100
    }
    // A ring and its halo, so the focus shows on white, on the page and on coloured fills alike.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -10
        radius: root.radius + 10
        color: "transparent"
        border.width: 6
        border.color: Theme.focusRing
        visible: root.activeFocus
        z: 101
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: Math.max(0, parent.radius - 6)
            color: "transparent"
            border.width: 4
            border.color: Theme.focusHalo
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.interactable
        hoverEnabled: true
        onContainsMouseChanged: root.pointTip(containsMouse)
        onClicked: {
            root.pointTip(false)
            root.tapped()
        }
    }
}
