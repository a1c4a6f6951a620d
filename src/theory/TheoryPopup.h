#pragma once

#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/SearchField.h"
#include "shell/TheoryPanel.h"

class GameController;

// The panel listing every topic with theory notes, grouped by level, with a search; its search
// box gives InputTextToSearch and ButtonClearSearch.
class TheoryPopup : public Controller, public SearchField, public TheoryPanel
{
public:
    TheoryPopup(GameController& game, FrameLoop& loop);

    const char* Name() const override { return "TheoryPopup"; }
    const char* Part() const override { return "theoryPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void ShowOrHide() override;
    SearchField& Search() override { return *this; }
    void ButtonCloseTheoryPopup();

    View WrapTheoryContent, dimmedBackground, textSearchResults, listSearchResult;
    View buttonClose;
    View txtTitle, txtBrowserAction;
    RoutineOwner routines;

private:
    GameController& game_;
};
