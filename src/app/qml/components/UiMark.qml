import QtQuick

// Image facet for answer marks: picture, color, fillAmount, imageEnabled, like UiImage, but a
// mark keeps the colour of its meaning (the tick green, the cross red, the empty ring grey)
// and `color` only tints it, the way a tint falls on a coloured picture. A pale tint on a tick
// thus still reads as a tick on a white card.
Item {
    id: root

    property string picture: ""
    property color color: "white"
    property real fillAmount: 1
    property bool imageEnabled: true

    readonly property color ink: picture === "icon:check_circle" ? Theme.rightAnswer
                               : picture === "icon:cancel" ? Theme.wrongAnswer
                               : Qt.rgba(190 / 255, 190 / 255, 190 / 255, 1)

    UiImage {
        anchors.fill: parent
        picture: root.picture
        imageEnabled: root.imageEnabled
        fillAmount: root.fillAmount
        color: Qt.rgba(root.ink.r * root.color.r, root.ink.g * root.color.g,
                       root.ink.b * root.color.b, root.ink.a * root.color.a)
    }
}
