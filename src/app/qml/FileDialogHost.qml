import QtQuick

// The skin's file sheet, made the first time the app asks for a file; the app sets its mode,
// title, texts and filter each time.
Item {
    anchors.fill: parent

    FileSheet {
        objectName: "fileDialog"
        anchors.fill: parent
    }
}
