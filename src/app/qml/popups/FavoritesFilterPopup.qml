import QtQuick
import "../components"

UiPopup {
    Column { objectName: "wrapListTopicFavoritesFilter" }
    UiTemplate { objectName: "templateItemTopicFilter"; component: Component { Item { } } }
}
