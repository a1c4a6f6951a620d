#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"

// One favorite in the list (or among the filter and search results).
class ButtonFavoritesItem
{
public:
    explicit ButtonFavoritesItem(View item);

    static ButtonFavoritesItem* buttonFavoritesItem;
    InstanceSlot<ButtonFavoritesItem> slot_{buttonFavoritesItem, this};

    void ClickButtonFavoritesItem();
    void ClickButtonBookmark();
    // The remove/re-add button's look for a bookmarked or removed favorite.
    void ShowBookmarked(bool bookmarked);

    View btnFavoritesItem, buttonBookmark, txtButtonFavoritesNumb, txtButtonFavoritesName,
        txtButtonFavoritesPath, txtButtonFavoritesTime, imageButtonBookmark;
    QString buttonFavoritesName;
    int buttonFavoritesID = 0;
    int buttonFavoritesNumb = 0;
    bool buttonBookmarkStatus = false;
};
