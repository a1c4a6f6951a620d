import QtQuick
import QtQuick.Window
import Practice.Components

// Shown in place of the app when it cannot start: what is wrong, where, and what to do. Drawn on
// a strip of the canvas's width, scaled to the window as the app's canvas is.
Window {
    id: window

    required property string heading
    required property string reason
    required property string advice
    required property string closeCaption
    required property bool rightToLeft

    width: 450
    height: Math.ceil(page.height * page.scale)
    minimumWidth: 320
    visible: true
    title: heading
    color: Theme.background

    Shortcut {
        sequences: ["Esc", "Return", "Enter"]
        onActivated: window.close()
    }

    Item {
        id: page
        objectName: "startProblem"

        width: 1080
        height: column.height + 2 * Theme.spacing * 2
        transformOrigin: Item.TopLeft
        scale: window.width / width
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        Column {
            id: column

            x: Theme.spacing * 2
            y: Theme.spacing * 2
            width: page.width - 4 * Theme.spacing
            spacing: Theme.spacing

            UiLabel {
                objectName: "txtTitle_StartProblem"
                width: parent.width
                text: window.heading
                bold: true
                font.pixelSize: Theme.fontTitle
                horizontalAlignment: Text.AlignLeft
            }
            UiLabel {
                objectName: "txtReason_StartProblem"
                width: parent.width
                text: window.reason
                color: Theme.textDark
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideNone
            }
            UiLabel {
                objectName: "txtAdvice_StartProblem"
                width: parent.width
                text: window.advice
                visible: text.length > 0
                color: Theme.textMuted
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideNone
            }
            Item {
                width: parent.width
                height: close.height

                UiPillButton {
                    id: close
                    objectName: "buttonClose_StartProblem"
                    anchors.right: parent.right
                    width: Math.min(parent.width, naturalWidth)
                    captionText: window.closeCaption
                    captionObjectName: "txtClose_StartProblem"
                    onTapped: window.close()
                }
            }
        }
    }
}
