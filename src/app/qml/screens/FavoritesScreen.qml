import QtQuick
import "../components"

UiScreen {
    id: root

    Column {
        width: root.width
        Column { objectName: "wrapButtonFavorites"; width: parent.width }
        Column { objectName: "wrapButtonFavoritesSearchFilter"; width: parent.width }
    }
    UiTemplate { objectName: "templateItemFavorites"; component: Component { Item { } } }
}
