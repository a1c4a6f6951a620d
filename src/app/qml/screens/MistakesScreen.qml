pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The questions still to learn again, by topic, each with its right answer, how far it is and
// its explanation; a test of up to ten of them starts from the bar on top.
UiScreen {
    id: root

    Item {
        id: toolbar
        objectName: "wrapPractiseMistakes"
        width: parent.width
        height: 230

        UiLabel {
            objectName: "txtMistakesCount"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing + 12
            anchors.right: practise.left
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            maximumLineCount: 2
        }
        UiPillButton {
            id: practise
            objectName: "buttonPractiseMistakes"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(naturalWidth, parent.width * 0.6)
            icon: "play_arrow"
            tint: Theme.danger
            captionObjectName: "txtPractiseMistakes"
        }
    }

    UiScroll {
        id: mistakesScroll
        objectName: "ListScrollView_Mistakes"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: mistakes.height + 2 * Theme.spacing

        UiList {
            id: mistakes
            objectName: "wrapMistakes"
            x: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: 24
            scroller: mistakesScroll
        }
    }

    Column {
        objectName: "emptyText_Mistakes"
        anchors.centerIn: parent
        width: parent.width - 240
        spacing: 32
        visible: false

        UiImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180; height: 180
            picture: "icon:task_alt"
            color: Theme.accent
        }
        UiLabel {
            objectName: "txtEmptyMistakes"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
    }

    UiTemplate { objectName: "templateMistakeTopic"; component: Component { CategoryHeader { } } }
    UiTemplate { objectName: "templateMistakeItem"; component: Component { MistakeItem { } } }
}
