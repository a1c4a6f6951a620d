import QtQuick

// Image facet for answer marks: picture, fillAmount, imageEnabled, like UiImage. A mark is drawn
// in the colour of its meaning, whatever lies behind it: the tick right, the cross wrong, the
// empty ring round an option's letter an edge.
Item {
    id: root

    property string picture: ""
    property real fillAmount: 1
    property bool imageEnabled: true

    UiImage {
        anchors.fill: parent
        picture: root.picture
        imageEnabled: root.imageEnabled
        fillAmount: root.fillAmount
        color: root.picture === "icon:check_circle" ? Theme.rightAnswer
             : root.picture === "icon:cancel" ? Theme.wrongAnswer
             : Theme.outline
    }
}
