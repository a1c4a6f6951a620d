#include "FavoritesScreen.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

FavoritesScreen* FavoritesScreen::favoritesScreen = nullptr;

FavoritesScreen::FavoritesScreen()
{
    favoritesScreen = this;
}

FavoritesScreen::~FavoritesScreen()
{
    if (favoritesScreen == this)
        favoritesScreen = nullptr;
}

void FavoritesScreen::OnCreate()
{
    UIScreenController::PushWhenVisible(GameController::gameController->favoritescreen,
                                        UIScreenController::FavoritesScreenId);
}

void FavoritesScreen::OnLoadFavoritesScreen()
{
    OnLoadedFavoritesScreen();
}

void FavoritesScreen::OnLoadedFavoritesScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    LanguageController::languageController->txtName_Header.SetText(
        LanguageController::languageController->GetText(QStringLiteral("favorites")));
}
