import QtQuick

// A list of prepared rows that can make more from its item shape (the component).
Column {
    property Component component
}
