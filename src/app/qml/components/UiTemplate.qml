import QtQuick

// An item template: the logic makes list rows from its component.
Item {
    property Component component
    visible: false
}
