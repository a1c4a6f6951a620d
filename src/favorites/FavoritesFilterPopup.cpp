#include "FavoritesFilterPopup.h"

#include "shell/GameController.h"
#include "shell/UIScreenController.h"

FavoritesFilterPopup* FavoritesFilterPopup::favoritesFilterPopup = nullptr;

void FavoritesFilterPopup::ShowHideFavoritesFilterPopup()
{
    GameController& game = *GameController::gameController;
    game.favoriteFilterPopupShowStatus = !game.favoriteFilterPopupShowStatus;
    game.favoritesFilterPopup.SetActive(game.favoriteFilterPopupShowStatus);
}
