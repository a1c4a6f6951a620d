import QtQuick
import QtQuick.Layouts

// Layout spacer facet: minimumHeight.
Item {
    property real minimumHeight: 0
    Layout.minimumHeight: minimumHeight
    Layout.fillWidth: true
    implicitHeight: minimumHeight
}
