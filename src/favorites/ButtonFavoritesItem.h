#pragma once

#include "platform/View.h"

#include <functional>

// One favorite in the list (or among the filter and search results).
class ButtonFavoritesItem
{
public:
    explicit ButtonFavoritesItem(View item);

    void ClickButtonFavoritesItem();
    void ClickButtonBookmark();
    // The remove/re-add button's look for a bookmarked or removed favorite.
    void ShowBookmarked(bool bookmarked);

    View btnFavoritesItem, buttonBookmark, txtButtonFavoritesNumber, txtButtonFavoritesName,
        txtButtonFavoritesPath, txtButtonFavoritesTime, imageButtonBookmark;
    QString buttonFavoritesName;
    int buttonFavoritesID = 0;
    int buttonFavoritesNumber = 0;
    bool buttonBookmarkStatus = false;
    // Opens the favorite at a place of the loaded list; the list that makes the row sets it.
    std::function<void(int favoriteNumber)> open;
};
