#pragma once

#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/Rebuild.h"
#include "shell/ScreenId.h"
#include "shell/SearchField.h"

class FavoritesFilterPopup;
class FavoritesList;
class GameController;
class ViewFavoritesScreen;

// The learner's favorites, with a topic filter, a search and delete-all; its search box gives
// InputTextToSearch and ButtonClearSearch. A tapped favorite opens in `viewer`.
class FavoritesScreen : public Controller, public SearchField
{
public:
    FavoritesScreen(GameController& game, FavoritesList& favorites, FavoritesFilterPopup& filter,
                    ViewFavoritesScreen& viewer, FrameLoop& loop);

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

private:
    // The favorites of one topic among the results; topicID -1 with the name "-1" rebuilds the
    // whole list, with any other name it shows the whole list unfiltered.
    void ShowFilter(int topicID, const QString& topicName);
    // A topic of the filter popup chosen: the list narrows to it and the popup closes.
    void ChooseTopic(int topicID, const QString& topicName);
    // The list rebuilt from the loaded favorites, with the topics of the filter.
    void RebuildList();
    void AddItem(View list, int number, int favoriteNumber);
    void AddTopic(int topicID, const QString& topicName, const QString& levelName);
    void SelectTopic(int topicID);
    void Search(const QString& txtInputSearch);
    void DeleteAll();

    GameController& game_;
    FavoritesList& favorites_;
    FavoritesFilterPopup& filter_;
    ViewFavoritesScreen& viewer_;
    // How many favorites the list held when it was last built.
    int shownCount_ = 0;
};
