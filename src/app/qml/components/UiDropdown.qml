pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Drop-down facet: options, value, valueChanged().
// A field that shows the chosen option; a tap lays the options over the whole canvas as a card
// of the skin's own (a style's drop-down box ignores the theme and the text size, and a window
// popup would not follow the canvas's scale). The open list holds the keys: the arrows move,
// Enter chooses, Escape or a tap beside the card closes it.
UiButton {
    id: root

    property var options: []
    property int value: 0
    // True while the list lies over the canvas.
    readonly property bool open: choices.visible

    implicitHeight: Math.max(120, shown.implicitHeight + 48)
    radius: height / 2
    label: options[value] ?? ""
    labelShown: true
    Accessible.role: Accessible.ComboBox
    onTapped: openList()

    function openList() {
        choices.parent = canvasOf(root)
        choices.highlighted = value
        choices.visible = true
        list.positionViewAtIndex(value, ListView.Center)
        list.forceActiveFocus(Qt.PopupFocusReason)
    }
    function close() {
        choices.visible = false
        if (Theme.keyboard)
            root.forceActiveFocus(Qt.PopupFocusReason)
    }
    function choose(index: int) {
        const changed = index !== value
        close()
        if (changed)
            value = index
    }
    function canvasOf(item: Item): Item {
        let at = item
        while (at.parent && at.objectName !== "canvas")
            at = at.parent
        return at
    }
    // The list goes when the field does (its sheet closed), wherever it lies.
    onVisibleChanged: if (!visible) choices.visible = false

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.surface
        border.width: 3
        border.color: Theme.outline
    }
    UiLabel {
        id: shown
        anchors.left: parent.left
        anchors.leftMargin: 48
        anchors.right: chevron.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
    UiImage {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        width: 64; height: 64
        picture: "icon:expand_more"
        color: Theme.textMuted
        Accessible.ignored: true
    }

    Item {
        id: choices
        objectName: "choices"

        property int highlighted: 0

        visible: false
        anchors.fill: parent === root ? undefined : parent
        z: 1000

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
        }
        Rectangle {
            id: card
            anchors.centerIn: parent
            width: parent.width - 2 * 80
            height: Math.min(list.contentHeight + 48, parent.height - 2 * 240)
            radius: Theme.radius
            color: Theme.surface
            // Taps on the card stay on it.
            MouseArea { anchors.fill: parent }

            ListView {
                id: list
                objectName: "listChoices"
                anchors.fill: parent
                anchors.margins: 24
                clip: true
                model: root.options
                currentIndex: choices.highlighted
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: false
                ScrollIndicator.vertical: ScrollIndicator {
                    padding: 6
                    contentItem: Rectangle {
                        implicitWidth: 10
                        radius: 5
                        color: Theme.textMuted
                        opacity: 0.55
                    }
                }
                Accessible.role: Accessible.List
                Accessible.name: root.label

                Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
                    || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Space || event.key === Qt.Key_Tab
                    || event.key === Qt.Key_Backtab
                Keys.onPressed: (event) => {
                    const last = root.options.length - 1
                    if (event.key === Qt.Key_Escape)
                        root.close()
                    else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                             || event.key === Qt.Key_Space)
                        root.choose(choices.highlighted)
                    else if (event.key === Qt.Key_Down || event.key === Qt.Key_Tab)
                        choices.highlighted = Math.min(last, choices.highlighted + 1)
                    else if (event.key === Qt.Key_Up || event.key === Qt.Key_Backtab)
                        choices.highlighted = Math.max(0, choices.highlighted - 1)
                    else
                        return
                    list.positionViewAtIndex(choices.highlighted, ListView.Contain)
                    event.accepted = true
                }

                delegate: Item {
                    id: choice
                    objectName: "choice"

                    required property int index
                    required property string modelData
                    readonly property bool chosen: index === root.value

                    width: ListView.view.width
                    height: Math.max(130, choiceText.implicitHeight + 40)
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    Accessible.onPressAction: root.choose(index)

                    Rectangle {
                        anchors.fill: parent
                        radius: 24
                        color: Theme.pressedTint
                        visible: choice.index === choices.highlighted && (Theme.keyboard || tap.pressed)
                    }
                    UiImage {
                        id: mark
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60; height: 60
                        picture: "icon:check"
                        color: Theme.accent
                        visible: choice.chosen
                        Accessible.ignored: true
                    }
                    UiLabel {
                        id: choiceText
                        anchors.left: mark.right
                        anchors.leftMargin: 24
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: choice.modelData
                        // Each name at the reading start, whatever its own script's direction.
                        horizontalAlignment: Text.AlignLeft
                        bold: choice.chosen
                        Accessible.ignored: true
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        onPressed: choices.highlighted = choice.index
                        onClicked: root.choose(choice.index)
                    }
                }
            }
        }
    }
}
