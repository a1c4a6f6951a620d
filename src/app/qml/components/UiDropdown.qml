import QtQuick
import QtQuick.Controls

// Drop-down facet: options, value, valueChanged().
ComboBox {
    property var options: []
    property int value: 0

    model: options
    currentIndex: value
    onActivated: (index) => value = index
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
}
