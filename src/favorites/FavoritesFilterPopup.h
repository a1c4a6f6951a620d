/*
 * Declares a popup controller whose open state lives in GameController rather than here, so the
 * class holds just the bound views and the owner of its routines.
 */
#pragma once

#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

class GameController;

// The topics that have favorites, to narrow the list to one of them.
class FavoritesFilterPopup : public Controller
{
public:
    FavoritesFilterPopup(GameController& game, FrameLoop& loop);

    const char* Name() const override { return "FavoritesFilterPopup"; }
    const char* Part() const override { return "favoritesFilterPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void ShowHideFavoritesFilterPopup();

    View WrapFilterContent, dimmedBackground, backdrop;
    View buttonClose;
    RoutineOwner routines;

private:
    // Kept by reference, so the game must outlive this popup.
    GameController& game_;
};
