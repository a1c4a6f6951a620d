import QtQuick

// A popup over the whole canvas; it swallows taps so nothing behind it reacts.
Item {
    visible: false
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
