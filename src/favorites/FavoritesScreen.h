#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/Rebuild.h"
#include "shell/ScreenId.h"
#include "shell/SearchField.h"

// The learner's favorites, with a topic filter, a search and delete-all; its search box gives
// InputTextToSearch and ButtonClearSearch.
class FavoritesScreen : public Controller, public SearchField
{
public:
    static FavoritesScreen* favoritesScreen;
    InstanceSlot<FavoritesScreen> slot_{favoritesScreen, this};

    explicit FavoritesScreen(FrameLoop& loop);

    const char* Name() const override { return "FavoritesScreen"; }
    const char* Part() const override { return ScreenId::Favorites; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void Load(Rebuild rebuild);
    void ResetButtonHeader();
    void OnRefreshFavoritesScreen();
    void ClearAllFavorites();
    void FilterButtonClick();
    void SearchFieldChoose();
    void SearchFieldNotChoose();

    View emptyText, listSearchFilter, filterBox, searchBox, clearAllButton, textFilterBox,
        textCountResults;
    View screen, listScroll;
    View txtEmptyFavorites, txtPullToRefresh;
};
