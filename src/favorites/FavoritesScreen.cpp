#include "FavoritesScreen.h"

#include "engagement/ConfirmPopup.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

FavoritesScreen* FavoritesScreen::favoritesScreen = nullptr;

FavoritesScreen::FavoritesScreen(FrameLoop& loop)
    : SearchField(loop, &GameController::ProcessSearchFavorites, listSearchFilter, textCountResults)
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
    screen.OnBecameVisible([&navigator] {
        if (!navigator.stack_ScreensShowing.contains(QLatin1String(ScreenId::Favorites)))
            GameController::gameController->favoritesNeedReload = false;
    });
    ScreenDeclaration favorites;
    favorites.id = ScreenId::Favorites;
    favorites.load = [this](Rebuild rebuild) { Load(rebuild); };
    favorites.keys = {{KeyCommand::Find, [this] { OpenSearch(); }}};
    navigator.Declare(std::move(favorites));
    navigator.AddShowHook(ScreenId::Main, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("clear a search"), [this] { ButtonClearSearch(); });
    ConfirmPopup::confirmPopup->RegisterYes(QStringLiteral("ConfirmDeleteAllFavorites"), [] {
        GameController::gameController->DeleteAllFavorite();
    });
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
    language.txtName_Header.SetText(language.GetText(QStringLiteral("favorites")));
    if (rebuild == Rebuild::No)
        return;
    GameController& game = *GameController::gameController;
    game.LoadAllFavorites();
    game.ShowFavoritesFilter(-1, QStringLiteral("-1"));
    game.HideLoadingIcon(game.loadingPopup);
    game.favoritesFilterPopup.SetActive(false);
}

void FavoritesScreen::ResetButtonHeader()
{
    filterBox.SetActive(true);
    searchBox.SetActive(true);
    clearAllButton.SetActive(true);
}

void FavoritesScreen::OnRefreshFavoritesScreen()
{
    GameController& game = *GameController::gameController;
    game.LoadAllFavorites();
    game.ShowFavoritesFilter(-1, QStringLiteral("-1"));
    game.favoritesFilterPopup.SetActive(false);
}

void FavoritesScreen::ClearAllFavorites()
{
    GameController::gameController->ProcessDeleteAllFavorite();
}

void FavoritesScreen::FilterButtonClick()
{
    GameController::gameController->ProcessFilterButtonClick();
}

void FavoritesScreen::SearchFieldChoose()
{
    // The search box takes the whole row while the learner types.
    filterBox.SetActive(false);
    clearAllButton.SetActive(false);
    searchBox.SetActive(true);
    textFilterBox.SetText(QStringLiteral(""));
    GameController::gameController->ShowFavoritesFilter(-1, QStringLiteral(""));
}

void FavoritesScreen::SearchFieldNotChoose()
{
    ResetButtonHeader();
}
