import QtQuick

// Label facet: text, color, bold, richText.
Text {
    property bool bold: false
    property bool richText: false

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: bold
    textFormat: richText ? Text.StyledText : Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
