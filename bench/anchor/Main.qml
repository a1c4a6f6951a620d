import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes

// The floor a Qt Quick Controls app of this shape starts from: the app's imports, its window
// and a list of ten rows.
Window {
    width: 450
    height: 800
    visible: true
    title: qsTr("Anchor")

    ColumnLayout {
        anchors.fill: parent

        Label {
            Layout.fillWidth: true
            text: qsTr("Ten rows")
            font.pixelSize: 24
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: 10
            delegate: ItemDelegate {
                required property int index
                width: ListView.view.width
                text: qsTr("Row %1").arg(index + 1)
            }
        }
        Shape {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            ShapePath {
                fillColor: "#4caf50"
                startX: 0
                startY: 0
                PathLine { x: 24; y: 12 }
                PathLine { x: 0; y: 24 }
            }
        }
    }
}
