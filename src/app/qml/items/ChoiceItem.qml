import QtQuick
import Practice.Components

// One answer option of the question on screen: a rounded card with the letter marker and the
// option text. Answering recolours the card and swaps the letter for a tick or a cross.
UiButton {
    id: root

    property alias letter: letterLabel.text
    // The key that chooses this option, shown on a desktop while the question waits.
    property string keyHint: ""

    objectName: "btnChoiceItem"
    width: parent ? parent.width : 0
    height: Math.max(160, optionText.height + 2 * 36)
    radius: 36
    // Once answered the options stop taking taps; their right and wrong colours stay vivid.
    opacity: 1

    // Read as one of the question's options: checked once chosen, and right or wrong in the
    // description once marked. Toggling one is choosing it, as a tap is.
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (interactable) tapped()

    UiImage {
        objectName: "buttonChoiceText_Object"
        anchors.fill: parent
        radius: 36
        color: Theme.surface
    }
    // The edge darkens whatever colour the card takes, so it reads on white and on tints alike.
    Rectangle {
        anchors.fill: parent
        radius: 36
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(0, 0, 0, 0.09)
    }

    UiImage {
        id: marker
        objectName: "iconTrueFalse_Object"
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 96; height: 96
        radius: 48
        color: Theme.surface

        UiMark {
            objectName: "iconTrueFalse_Image"
            anchors.fill: parent
            picture: "icon:radio_button_unchecked"
        }
        UiLabel {
            id: letterLabel
            objectName: "iconTrueFalse_Text"
            anchors.centerIn: parent
            bold: true
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.NoWrap
        }
    }

    UiLabel {
        id: optionText
        objectName: "txtButtonChoiceName"
        anchors.left: marker.right
        anchors.leftMargin: 32
        anchors.right: keycapSlot.visible ? keycapSlot.left : parent.right
        anchors.rightMargin: keycapSlot.visible ? 24 : 40
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.fontBody
    }
    // On a desktop only; the logic hides it once the question is answered.
    Item {
        id: keycapSlot
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        width: keycap.width
        height: keycap.height
        visible: Theme.keyboard && root.keyHint.length > 0

        Rectangle {
            id: keycap
            objectName: "keyHint_Choice"
            width: Math.max(64, keyLabel.implicitWidth + 28)
            height: keyLabel.implicitHeight + 12
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: Theme.outline
            UiLabel {
                id: keyLabel
                anchors.centerIn: parent
                text: root.keyHint
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.NoWrap
            }
        }
    }
}
