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
        height: Math.max(230, (stacked ? count.height + 24 + practise.height
                                       : Math.max(count.height, practise.height)) + 2 * 40)
        readonly property real inner: width - 2 * Theme.spacing
        // The count beside the button while the button leaves it the larger part of the row;
        // else the count above a button as wide as the row.
        readonly property bool stacked: practise.naturalWidth > inner * 0.6

        UiLabel {
            id: count
            objectName: "txtMistakesCount"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing + 12
            anchors.right: toolbar.stacked ? parent.right : practise.left
            anchors.rightMargin: toolbar.stacked ? Theme.spacing : 24
            y: toolbar.stacked ? 40 : (toolbar.height - height) / 2
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        UiPillButton {
            id: practise
            objectName: "buttonPractiseMistakes"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            y: toolbar.stacked ? count.y + count.height + 24 : (toolbar.height - height) / 2
            width: toolbar.stacked ? toolbar.inner : naturalWidth
            wrapCaption: true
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
