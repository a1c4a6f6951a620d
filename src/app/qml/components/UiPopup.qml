import QtQuick

// A popup over the whole canvas; it swallows taps so nothing behind it reacts, and while it is
// open nothing behind it takes a key or the focus (Layers).
Item {
    visible: false
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
