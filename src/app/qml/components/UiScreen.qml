import QtQuick

// A whole screen below the header.
Rectangle {
    color: Theme.background
    visible: false
}
