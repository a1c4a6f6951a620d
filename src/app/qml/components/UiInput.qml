import QtQuick
import QtQuick.Controls

// Input field facet: text, label (the placeholder), inputFocus, edited(), inputFocusChanged().
TextField {
    id: root

    readonly property bool inputFocus: activeFocus
    property string label: ""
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
    leftPadding: 48
    rightPadding: 120
    onTextEdited: root.edited()
}
