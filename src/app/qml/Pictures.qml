pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components

// The pictures the logic hands from view to view (icons, avatars). Never shown themselves, so
// each holds only what the logic reads of an image: nothing is laid out, no font is opened.
Item {
    visible: false

    component Picture: Item {
        property string picture: ""
        property color color: "white"
        property string colorRole: ""
        property real fillAmount: 1
        property bool imageEnabled: true
    }

    Picture { objectName: "iconTrue"; picture: "icon:check_circle"; color: Theme.rightAnswer }
    Picture { objectName: "iconFalse"; picture: "icon:cancel"; color: Theme.wrongAnswer }
    Picture { objectName: "iconCircle"; picture: "icon:radio_button_unchecked" }
    Picture { objectName: "bgButtonChoice"; picture: "" }
    Picture { objectName: "bgButtonChoice_Choose"; picture: "" }
    Picture { objectName: "iconBookmark"; picture: "icon:bookmark" }
    Picture { objectName: "iconNotBookmark"; picture: "icon:bookmark_border" }
    Picture { objectName: "iconTrash"; picture: "icon:delete_outline" }
    Picture { objectName: "iconClose"; picture: "icon:close" }
    Picture { objectName: "iconSearch"; picture: "icon:search" }
    Picture { objectName: "iconToggleON"; picture: "icon:toggle_on"; color: Theme.accent }
    Picture { objectName: "iconToggleOFF"; picture: "icon:toggle_off"; color: Theme.textMuted }
    Picture { objectName: "iconRadioON"; picture: "icon:radio_button_checked"; color: Theme.accent }
    Picture { objectName: "iconRadioOFF"; picture: "icon:radio_button_unchecked"; color: Theme.textMuted }

    Repeater {
        model: ["🌅", "☀️", "🌇", "🌙"]
        Picture { required property string modelData; required property int index
            objectName: "avatarBookWelcome" + (index + 1); picture: "emoji:" + modelData }
    }
    Repeater {
        model: ["😢", "😟", "🙁", "😕", "😐", "🙂", "😊", "😀", "😄", "🤩", "🏆"]
        Picture { required property string modelData; required property int index
            objectName: "avatarBookResult" + index; picture: "emoji:" + modelData }
    }
    Repeater {
        model: ["😀", "😄", "🤩", "🥳", "😎"]
        Picture { required property string modelData; required property int index
            objectName: "avatarTrue" + (index + 1); picture: "emoji:" + modelData }
    }
    Repeater {
        model: ["😕", "😟", "🙁", "😬", "🤔"]
        Picture { required property string modelData; required property int index
            objectName: "avatarFalse" + (index + 1); picture: "emoji:" + modelData }
    }
}
