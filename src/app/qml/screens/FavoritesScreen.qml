import QtQuick
import "../components"

UiScreen {
    id: root

    Column {
        width: root.width
        Column { objectName: "wrapButtonFavorites"; width: parent.width }
        Column { objectName: "wrapButtonFavoritesSearchFilter"; width: parent.width }
    }
    UiLabel {
        objectName: "txtEmptyFavorites_FavoritesScreen"
        anchors.centerIn: parent
        width: parent.width - 240
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
    UiLabel { objectName: "txtPullToRefresh_FavoriteScreen"; visible: false }
    UiTemplate { objectName: "templateItemFavorites"; component: Component { Item { } } }
}
