import QtQuick

// Label facet: text, color, colorRole, bold, richText.
Text {
    id: root

    property bool bold: false
    property bool richText: false
    // The palette role of the colour the logic set: the app gives the label the role's colour
    // when the theme changes.
    property string colorRole: ""
    // Read in place of the text where the text alone does not say it, as a count beside an icon.
    property string label: ""

    // Read as it shows, without the tags of rich text.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label.length > 0 ? root.label
                   : richText ? text.replace(/<[^>]*>/g, "") : text
    // Under an open popup (Layers) the label is disabled and leaves the accessibility tree.
    Accessible.ignored: !enabled

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: bold
    textFormat: richText ? Text.StyledText : Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
