#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// The topics that have favorites, to narrow the list to one of them.
class FavoritesFilterPopup : public Controller
{
public:
    FavoritesFilterPopup();
    ~FavoritesFilterPopup() override;

    static FavoritesFilterPopup* favoritesFilterPopup;

    const char* Name() const override { return "FavoritesFilterPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void ShowHideFavoritesFilterPopup();

    View WrapFilterContent, backgroundTransfarent, backdrop;
};
