#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// Filters the favorites list by topic.
class FavoritesFilterPopup : public Controller
{
public:
    FavoritesFilterPopup() { favoritesFilterPopup = this; }
    ~FavoritesFilterPopup() override
    {
        if (favoritesFilterPopup == this)
            favoritesFilterPopup = nullptr;
    }

    static FavoritesFilterPopup* favoritesFilterPopup;

    const char* Name() const override { return "FavoritesFilterPopup"; }
    void ShowHideFavoritesFilterPopup();
};
