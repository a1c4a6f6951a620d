import QtQuick
import QtQuick.Dialogs

// The system's file dialog, made the first time the app asks for a file; the app sets its
// mode, title and filter each time.
Item {
    FileDialog {
        objectName: "fileDialog"
    }
}
