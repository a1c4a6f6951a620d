import QtQuick

// The white rounded surface of list rows and panels.
Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.divider
    border.width: 2
}
