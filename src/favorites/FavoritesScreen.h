#pragma once

#include "shell/Controller.h"

// The learner's bookmarked exercises.
class FavoritesScreen : public Controller
{
public:
    FavoritesScreen();
    ~FavoritesScreen() override;

    static FavoritesScreen* favoritesScreen;

    const char* Name() const override { return "FavoritesScreen"; }
    void OnCreate() override;

    void OnLoadFavoritesScreen();
    void OnLoadedFavoritesScreen();
    void ButtonClearSearch() {}
};
