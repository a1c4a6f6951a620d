#include "FavoritesScreen.h"

#include "engagement/ConfirmPopup.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

FavoritesScreen* FavoritesScreen::favoritesScreen = nullptr;

FavoritesScreen::FavoritesScreen(FrameLoop& loop)
    : SearchField(loop, &GameController::ProcessSearchFavorites, listSearchFilter, textCountResults)
{
}

std::vector<ViewWiring::Binding> FavoritesScreen::ViewBindings()
{
    return {{"txtEmptyFavorites_FavoritesScreen", &txtEmptyFavorites},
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
    GameController::gameController->favoritescreen.OnBecameVisible([] {
        UIScreenController& navigator = *UIScreenController::uIScreenController;
        if (navigator.stack_ScreensShowing.contains(
                QLatin1String(UIScreenController::FavoritesScreenId)))
            return;
        navigator.PushScreen(UIScreenController::FavoritesScreenId);
        GameController::gameController->favoritesNeedReload = false;
    });
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    navigator.RegisterScreen(
        UIScreenController::FavoritesScreenId, [this] { OnLoadFavoritesScreen(); },
        [this] { OnLoadedFavoritesScreen(); });
    navigator.AddShowHook(UIScreenController::MainScreenId, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("clear a search"), [this] { ButtonClearSearch(); });
    navigator.RegisterKey(UIScreenController::FavoritesScreenId, KeyCommand::Find,
                          [this] { OpenSearch(); });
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

void FavoritesScreen::OnLoadFavoritesScreen()
{
    GameController& game = *GameController::gameController;
    LoadFavoritesScreen();
    game.LoadAllFavorites();
    game.ShowFavoritesFilter(-1, QStringLiteral("-1"));
    game.HideLoadingIcon(game.loadingPopup);
    game.favoritesFilterPopup.SetActive(false);
}

void FavoritesScreen::OnLoadedFavoritesScreen()
{
    LoadFavoritesScreen();
}

void FavoritesScreen::LoadFavoritesScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    iconLoadingObject.SetActive(false);
    ResetButtonHeader();
    LanguageController& language = *LanguageController::languageController;
    language.txtName_Header.SetText(language.GetText(QStringLiteral("favorites")));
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
