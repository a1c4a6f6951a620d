#include "FavoritesFilterPopup.h"

#include "shell/GameController.h"

FavoritesFilterPopup* FavoritesFilterPopup::favoritesFilterPopup = nullptr;

namespace {
// The panel waits above the screen and slides down.
constexpr float kPanelHidden = -1000.0f;
constexpr int kBackdropAlpha = 180;
} // namespace

FavoritesFilterPopup::FavoritesFilterPopup()
{
    favoritesFilterPopup = this;
}

FavoritesFilterPopup::~FavoritesFilterPopup()
{
    if (favoritesFilterPopup == this)
        favoritesFilterPopup = nullptr;
}

std::vector<ViewWiring::Binding> FavoritesFilterPopup::ViewBindings()
{
    return {{"WrapFilterContent", &WrapFilterContent},
            {"backgroundTransfarent_FavoritesFilter", &backgroundTransfarent},
            {"buttonBackdrop_FavoritesFilter", &backdrop}};
}

void FavoritesFilterPopup::OnCreate()
{
    backdrop.OnTap([this] { ShowHideFavoritesFilterPopup(); });
}

void FavoritesFilterPopup::ShowHideFavoritesFilterPopup()
{
    GameController& game = *GameController::gameController;
    if (!game.favoriteFilterPopupShowStatus) {
        game.favoritesFilterPopup.SetActive(true);
        game.favoriteFilterPopupShowStatus = true;
        game.AnimationObjectMoveY(WrapFilterContent, 0.0f, 0.2f);
        game.DelaySetBackgroundTransfarentShow(backgroundTransfarent, kBackdropAlpha);
        return;
    }
    game.AnimationObjectMoveY(WrapFilterContent, kPanelHidden, 0.2f);
    game.DelaySetBackgroundTransfarentHide(backgroundTransfarent, kBackdropAlpha);
    game.StartDelayed(
        0.2,
        [] {
            GameController& g = *GameController::gameController;
            g.favoritesFilterPopup.SetActive(false);
            g.favoriteFilterPopupShowStatus = false;
        },
        "DelayHideFilterPopup");
}
