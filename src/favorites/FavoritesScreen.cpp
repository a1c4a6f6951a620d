/*
 * Shows the learner's favorites as a list that can be narrowed to one topic, searched, refreshed
 * or emptied. A full load and a pull to refresh read FavoritesList again and rebuild the main list
 * and the topic rows; choosing a topic and searching work on the entries already in memory and
 * fill a second list, the results, which each of them empties before adding rows. Rows carry
 * positions in entries, which the viewer uses to open the tapped favorite, so they must be rebuilt
 * whenever entries is read again.
 */
#include "FavoritesScreen.h"

#include "ButtonFavoritesItem.h"
#include "FavoritesFilterPopup.h"
#include "FavoritesList.h"
#include "ItemTopicFilter.h"
#include "ViewFavoritesScreen.h"
#include "engagement/ConfirmPopup.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/Palette.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

#include <QSet>

// The SearchField base is built before this class's own views, so at that point it can refer to
// listSearchFilter and textCountResults but not yet read them.
FavoritesScreen::FavoritesScreen(GameController& game, FavoritesList& favorites,
                                 FavoritesFilterPopup& filter, ViewFavoritesScreen& viewer,
                                 FrameLoop& loop)
    : SearchField(
          loop, [this](const QString& text) { Search(text); }, listSearchFilter, textCountResults),
      game_(game), favorites_(favorites), filter_(filter), viewer_(viewer)
{
}

std::vector<ViewWiring::Binding> FavoritesScreen::ViewBindings()
{
    return {{ScreenId::Favorites, &screen, ViewWiring::InFrame},
            {"txtEmptyFavorites_FavoritesScreen", &txtEmptyFavorites},
            {"txtPullToRefresh_FavoriteScreen", &txtPullToRefresh},
            {"emptyText_Favorites", &emptyText},
            {"listSearchFilter", &listSearchFilter},
            {"filterBox", &filterBox},
            {"searchBox", &searchBox},
            {"clearAllButton", &clearAllButton},
            {"textFilterBox", &textFilterBox},
            {"textCountResults", &textCountResults},
            {"iconLoadingObject_Favorites", &iconLoadingObject},
            {"iconLoadingTransform_Favorites", &iconLoadingTransform},
            {"searchInputField_Favorites", &searchInputField},
            {"iconButtonSearch_Favorites", &iconButtonSearch},
            {"buttonSearch_Favorites", &buttonSearch},
            {"ListScrollView_Favorites", &listScroll}};
}

void FavoritesScreen::OnCreate()
{
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    // Before the navigator pushes the screen: the list is fresh once the learner arrives on it.
    screen.OnBecameVisible([this, &navigator] {
        // FavoritesList::Load does not clear the flag, so it is cleared here. If the id is already
        // on the stack, a pending reload mark is kept.
        if (!navigator.stack_ScreensShowing.contains(QLatin1String(ScreenId::Favorites)))
            favorites_.needsReload = false;
    });
    ScreenDeclaration favorites;
    favorites.id = ScreenId::Favorites;
    favorites.load = [this](Rebuild rebuild) { Load(rebuild); };
    favorites.keys = {{KeyCommand::Find, [this] { OpenSearch(); }}};
    navigator.Declare(std::move(favorites));
    navigator.AddShowHook(ScreenId::Main, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("clear a search"), [this] { ButtonClearSearch(); });
    // The id must be the one ClearAllFavorites opens the popup with; DeleteAll is reached only
    // through this answer.
    ConfirmPopup::confirmPopup->RegisterYes(QStringLiteral("ConfirmDeleteAllFavorites"),
                                            [this] { DeleteAll(); });
}

void FavoritesScreen::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled(
        {{&txtEmptyFavorites, "emptyFavorites"},
         {&txtPullToRefresh, "pullToRefresh"},
         {&searchInputField, "searchFavoritesPlaceholder", Label::ControlName},
         {&buttonSearch, "clearSearch", Label::ControlName},
         {&clearAllButton, "deleteAll", Label::ControlName}});
    filterBox.OnTap([this] { FilterButtonClick(); });
    clearAllButton.OnTap([this] { ClearAllFavorites(); });
    WireSearchField();
    searchInputField.OnFocusChanged([this] {
        if (searchInputField.HasFocus())
            SearchFieldChoose();
        else
            SearchFieldNotChoose();
    });
    // Pulled down past its top: the list is read again.
    listScroll.OnRefreshRequested([this] { OnRefreshFavoritesScreen(); });
}

void FavoritesScreen::Load(Rebuild rebuild)
{
    iconLoadingObject.SetActive(false);
    ResetButtonHeader();
    LanguageController& language = *LanguageController::languageController;
    Header::header->txtName_Header.SetText(language.GetText(QStringLiteral("favorites")));
    // Without a rebuild the rows and the filter stay as they were; just the loading icon, the
    // buttons and the header title have been reset.
    if (rebuild == Rebuild::No)
        return;
    favorites_.Load();
    // The pair of -1 and "-1" is the signal to rebuild. It has to follow the load, since the rows
    // are made from entries.
    ShowFilter(-1, QStringLiteral("-1"));
    game_.HideLoadingIcon(game_.loadingPopup);
    game_.favoritesFilterPopup.SetActive(false);
}

void FavoritesScreen::ResetButtonHeader()
{
    filterBox.SetActive(true);
    searchBox.SetActive(true);
    clearAllButton.SetActive(true);
}

void FavoritesScreen::OnRefreshFavoritesScreen()
{
    favorites_.Load();
    ShowFilter(-1, QStringLiteral("-1"));
    game_.favoritesFilterPopup.SetActive(false);
}

void FavoritesScreen::ClearAllFavorites()
{
    if (favorites_.entries.isEmpty()) {
        game_.ShowAlertPopup(LanguageController::Text("emptyFavorites"));
        return;
    }
    ConfirmPopup::confirmPopup->Open(QStringLiteral("ConfirmDeleteAllFavorites"));
}

void FavoritesScreen::DeleteAll()
{
    // Deletes before reloading; the other way round the list would be built from the old
    // favorites.
    game_.DeleteAllFavorite();
    Load(Rebuild::Yes);
    game_.ShowAlertPopup(LanguageController::Text("deleteAllFavorites"));
}

void FavoritesScreen::FilterButtonClick()
{
    if (favorites_.entries.isEmpty()) {
        game_.ShowAlertPopup(LanguageController::Text("emptyFavorites"));
        return;
    }
    // Load turns the popup's view off, so it is turned on again before it slides in.
    game_.favoritesFilterPopup.SetActive(true);
    filter_.ShowHideFavoritesFilterPopup();
    searchInputField.SetText(QStringLiteral(""));
}

void FavoritesScreen::ChooseTopic(int topicID, const QString& topicName)
{
    // For a real topic ShowFilter does not set this label, so it is set here; for -1 ShowFilter
    // writes its own text over it.
    textFilterBox.SetText(topicName);
    ShowFilter(topicID, topicName);
    filter_.ShowHideFavoritesFilterPopup();
}

void FavoritesScreen::SearchFieldChoose()
{
    // The search box takes the whole row while the learner types.
    filterBox.SetActive(false);
    clearAllButton.SetActive(false);
    searchBox.SetActive(true);
    textFilterBox.SetText(QStringLiteral(""));
    // An empty name, unlike "-1", takes the path without a rebuild: a topic filter is undone and
    // the full list shows again.
    ShowFilter(-1, QStringLiteral(""));
}

void FavoritesScreen::SearchFieldNotChoose()
{
    ResetButtonHeader();
}

// number is the label, counted from 1 within the list being filled; favoriteNumber is the position
// in entries, counted from 0. If a topic's favorites sit at positions 2 and 5, their rows read 1
// and 2 but keep 2 and 5, so the viewer pages through all favorites and not just the filtered
// ones.
void FavoritesScreen::AddItem(View list, int number, int favoriteNumber)
{
    const FavoriteEntity& favorite = favorites_.entries[favoriteNumber];
    ButtonFavoritesItem& item =
        game_.templateItemFavorites.Instantiate(list).Attached<ButtonFavoritesItem>();
    item.txtButtonFavoritesNumber.SetText(QString::number(number));
    item.buttonFavoritesID = favorite.exerciseId;
    item.buttonFavoritesNumber = favoriteNumber;
    item.txtButtonFavoritesName.SetText(favorite.question);
    item.txtButtonFavoritesPath.SetText(favorite.path);
    item.txtButtonFavoritesTime.SetText(favorite.date);
    item.buttonBookmark.SetActive(true);
    item.ShowBookmarked(favorite.bookmarked);
    item.open = [this](int shown) {
        UIScreenController::uIScreenController->OpenScreen(ScreenId::ViewFavorites, Rebuild::No);
        viewer_.Show(shown);
    };
}

void FavoritesScreen::AddTopic(int topicID, const QString& topicName, const QString& levelName)
{
    ItemTopicFilter& entry =
        game_.templateItemTopicFilter.Instantiate(game_.wrapListTopicFavoritesFilter)
            .Attached<ItemTopicFilter>();
    entry.topicID = topicID;
    entry.topicName = topicName;
    entry.txtTopicName.SetText(topicName);
    // A null name, as the row for all topics passes, leaves the template's level text alone; an
    // empty but non-null one would replace it.
    if (!levelName.isNull())
        entry.txtLevelName.SetText(levelName);
    entry.ShowSelected(topicID == -1, false);
    entry.choose = [this](int chosen, const QString& name) { ChooseTopic(chosen, name); };
}

void FavoritesScreen::SelectTopic(int topicID)
{
    const View topics = game_.wrapListTopicFavoritesFilter;
    for (int i = 0; i < topics.ChildCount(); ++i) {
        ItemTopicFilter& entry = topics.Child(i).Attached<ItemTopicFilter>();
        // Each row is first set back, which also restores the muted level name, and the chosen one
        // is then painted over. ShowSelected does not colour the level name of a selected row, so
        // that is done below.
        entry.ShowSelected(false, true);
        if (entry.topicID == topicID) {
            entry.ShowSelected(true, true);
            if (topicID != -1)
                entry.txtLevelName.SetColor(Palette::Current().textOnAccent);
        }
    }
}

void FavoritesScreen::ShowFilter(int topicID, const QString& topicName)
{
    if (topicID == -1 && topicName == QLatin1String("-1")) {
        RebuildList();
        return;
    }
    // Filtering does not touch the main list, so hiding the results is enough to show everything;
    // the count comes from the last rebuild.
    if (topicID == -1) {
        SelectTopic(-1);
        listSearchFilter.SetActive(false);
        textFilterBox.SetText(LanguageController::Text("allTopic"));
        textCountResults.SetText(LanguageController::Count(shownCount_, "favoriteCount"));
        return;
    }
    game_.wrapButtonFavoritesSearchFilter.DestroyChildren();
    listSearchFilter.SetActive(true);
    // Counts the matches and numbers the rows at once: two matches among nine favorites give rows
    // 1 and 2 and a count of 2.
    int k = 0;
    const QList<FavoriteEntity>& favorites = favorites_.entries;
    for (int i = 0; i < favorites.size(); ++i) {
        if (favorites[i].topicId == topicID)
            AddItem(game_.wrapButtonFavoritesSearchFilter, ++k, i);
    }
    const QString topic = QStringLiteral(" <b>") + topicName + QStringLiteral("</b>");
    textCountResults.SetText(k > 0 ? LanguageController::Count(k, "favoritesItemIn") + topic
                                   : LanguageController::Text("noFavoritesItemIn") + topic);
    SelectTopic(topicID);
}

void FavoritesScreen::RebuildList()
{
    game_.wrapButtonFavorites.DestroyChildren();
    game_.wrapListTopicFavoritesFilter.DestroyChildren();
    listSearchFilter.SetActive(false);
    textFilterBox.SetText(LanguageController::Text("allTopic"));
    AddTopic(-1, LanguageController::Text("allTopic"), QString());
    const QList<FavoriteEntity>& favorites = favorites_.entries;
    QSet<int> filterTopics;
    for (int i = 0; i < favorites.size(); ++i) {
        AddItem(game_.wrapButtonFavorites, i + 1, i);
        const FavoriteEntity& favorite = favorites[i];
        // One filter row for each topic, in the order first met: topics 4, 9, 4 give the rows all,
        // 4, 9. Name and level come from the first favorite of the topic.
        if (!filterTopics.contains(favorite.topicId)) {
            filterTopics.insert(favorite.topicId);
            AddTopic(favorite.topicId, favorite.topicName, favorite.levelName);
        }
    }
    shownCount_ = int(favorites.size());
    textCountResults.SetText(shownCount_ > 0
                                 ? LanguageController::Count(shownCount_, "favoriteCount")
                                 : QStringLiteral(""));
    emptyText.SetActive(shownCount_ == 0);
}

void FavoritesScreen::Search(const QString& txtInputSearch)
{
    // Emptied before Run, since the callback appends its matches. The callback goes through all
    // entries, so a search ignores a chosen topic, and it compares the question text only.
    game_.wrapButtonFavoritesSearchFilter.DestroyChildren();
    const bool searched = Run(txtInputSearch, [this](const QString& query) {
        int k = 0;
        const QList<FavoriteEntity>& favorites = favorites_.entries;
        for (int i = 0; i < favorites.size(); ++i) {
            if (GameController::MatchesSearch(query, favorites[i].question))
                AddItem(game_.wrapButtonFavoritesSearchFilter, ++k, i);
        }
        return k;
    });
    // When Run reports that no search took place, the text goes back to the full count.
    if (!searched)
        textCountResults.SetText(LanguageController::Count(shownCount_, "favoriteCount"));
}
