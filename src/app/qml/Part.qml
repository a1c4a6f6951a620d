import QtQuick

// A screen or popup made when it is first needed: this host stands in the frame under the view's
// name, shown and hidden like the view, and the app makes what it holds (active) when the host is
// first shown or a view inside is first used.
Loader {
    readonly property bool skinPart: true
    active: false
    visible: false
    onLoaded: item.visible = true
}
