pragma Singleton
import QtQuick

// How far down from the top of the screens the greeting card reaches while it shows, so that
// home can move its cards below it instead of lying under it.
QtObject {
    property real bottom: 0
}
