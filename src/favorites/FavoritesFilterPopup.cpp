/*
 * Opens and closes the panel of topics that slides over the favorites list. One method serves both
 * directions and picks between them by favoriteFilterPopupShowStatus in GameController, a flag
 * that the popup declared to the navigator reads too. The views it moves are bound through
 * ViewBindings and must be in place before the first call.
 */
#include "FavoritesFilterPopup.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/SlidingPanel.h"
#include "shell/UIScreenController.h"

namespace {
// The panel waits above the screen and slides down.
constexpr float kPanelHidden = -1000.0f;
} // namespace

FavoritesFilterPopup::FavoritesFilterPopup(GameController& game, FrameLoop& loop)
    : routines(loop), game_(game)
{
}

std::vector<ViewWiring::Binding> FavoritesFilterPopup::ViewBindings()
{
    return {{"buttonClose_FavoritesFilterPopup", &buttonClose},
            {"WrapFilterContent", &WrapFilterContent},
            {"backgroundTransfarent_FavoritesFilter", &dimmedBackground},
            {"buttonBackdrop_FavoritesFilter", &backdrop}};
}

void FavoritesFilterPopup::OnCreate()
{
    // The second callback is the same toggle that a tap on the backdrop runs, so it closes the
    // panel only while the status flag is set.
    UIScreenController::uIScreenController->DeclarePopup(
        {QStringLiteral("favorites filter popup"),
         [this] { return game_.favoriteFilterPopupShowStatus; },
         [this] { ShowHideFavoritesFilterPopup(); }});
}

void FavoritesFilterPopup::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled(
        {{&buttonClose, "close", Label::ControlName}, {&backdrop, "close", Label::ControlName}});
    backdrop.OnTap([this] { ShowHideFavoritesFilterPopup(); });
}

void FavoritesFilterPopup::ShowHideFavoritesFilterPopup()
{
    // The flag goes in by address; this method itself reads it and does not write it.
    const SlidingPanel sliding{routines,
                               game_.favoritesFilterPopup,
                               WrapFilterContent,
                               dimmedBackground,
                               false,
                               kPanelHidden,
                               &game_.favoriteFilterPopupShowStatus,
                               "DelayHideFilterPopup"};
    // The panel is not put back before opening: it slides from wherever it is.
    if (!game_.favoriteFilterPopupShowStatus) {
        sliding.Show();
        sliding.SlideIn();
        return;
    }
    sliding.SlideOut();
}
