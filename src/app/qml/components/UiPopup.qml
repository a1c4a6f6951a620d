import QtQuick

// A popup over the whole canvas; it swallows taps and the pointer's hover so nothing behind it
// reacts, while it is open nothing behind it takes a key or the focus (Layers), and the tip of a
// button it covers goes when it opens.
Item {
    visible: false
    onVisibleChanged: if (visible) HoverTip.button = null
    MouseArea {
        anchors.fill: parent
        z: -1
        hoverEnabled: true
    }
}
