import QtQuick
import QtQuick.Controls

// Input field facet: text, label (the placeholder), inputFocus, edited(), inputFocusChanged().
TextField {
    id: root

    readonly property bool inputFocus: activeFocus
    property string label: ""
    // The room before the text and after it, where a field's buttons sit; a field's own padding
    // stays on its side when the layout is mirrored.
    property real startPadding: 48
    property real endPadding: 120
    signal edited()

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderText: label
    placeholderTextColor: Theme.textMuted
    Accessible.name: label
    // Under an open popup (Layers) the field is disabled and leaves the accessibility tree.
    Accessible.ignored: !enabled
    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        border.color: root.activeFocus ? Theme.accent : Theme.divider
        border.width: 3
    }
    leftPadding: LayoutMirroring.enabled ? endPadding : startPadding
    rightPadding: LayoutMirroring.enabled ? startPadding : endPadding
    onTextEdited: root.edited()
}
