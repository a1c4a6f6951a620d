#include "ViewFavoritesScreen.h"

#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

ViewFavoritesScreen* ViewFavoritesScreen::viewFavoritesScreen = nullptr;

ViewFavoritesScreen::ViewFavoritesScreen()
{
    viewFavoritesScreen = this;
}

ViewFavoritesScreen::~ViewFavoritesScreen()
{
    if (viewFavoritesScreen == this)
        viewFavoritesScreen = nullptr;
}

std::vector<ViewWiring::Binding> ViewFavoritesScreen::ViewBindings()
{
    return {{"bodyBackground_ViewFavoritesScreen", &bodyBackground},
            {"bodyViewport_ViewFavoritesScreen", &bodyViewport}};
}

void ViewFavoritesScreen::OnCreate()
{
    UIScreenController::PushWhenVisible(GameController::gameController->viewFavoriteScreen,
                                        UIScreenController::ViewFavoritesScreenId);
}

void ViewFavoritesScreen::OnLoadViewFavoritesScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    Header::header->buttonTranslate.SetActive(true);
}

void ViewFavoritesScreen::ShowAllButtonTranslate()
{
    buttonTranslateStatus = true;
}

void ViewFavoritesScreen::HideAllButtonTranslate()
{
    buttonTranslateStatus = false;
}
