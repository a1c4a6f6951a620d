import QtQuick

// A search box: the field, the search button at its end (its picture turns into the close
// mark while results show) and a small loading mark beside the button. The logic finds the parts
// by the object names its user gives them.
Item {
    id: root

    property alias fieldName: field.objectName
    property alias buttonName: button.objectName
    property alias iconName: button.iconObjectName
    property alias loadingName: loading.objectName
    property alias loadingTransformName: spinner.objectName

    UiInput {
        id: field
        anchors.fill: parent
        endPadding: button.width + loading.width + 40
    }
    UiRoundButton {
        id: button
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 20
        icon: "search"
        iconSize: 60
    }
    UiImage {
        id: loading
        anchors.right: button.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 56
        visible: false

        UiImage {
            id: spinner
            anchors.fill: parent
            picture: "icon:autorenew"
            color: Theme.accent
        }
    }
}
