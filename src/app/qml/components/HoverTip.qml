pragma Singleton
import QtQuick

// The button a pointer rests on, whose label the window's one tip shows above everything else.
QtObject {
    property UiButton button: null
    property string text: ""
}
