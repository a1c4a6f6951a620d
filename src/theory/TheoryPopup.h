#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/SearchField.h"

// The panel listing every topic with theory notes, grouped by level, with a search; its search
// box gives InputTextToSearch and ButtonClearSearch.
class TheoryPopup : public Controller, public SearchField
{
public:
    explicit TheoryPopup(FrameLoop& loop);

    static TheoryPopup* theoryPopup;
    InstanceSlot<TheoryPopup> slot_{theoryPopup, this};

    const char* Name() const override { return "TheoryPopup"; }
    const char* Part() const override { return "theoryPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void ButtonCloseTheoryPopup();

    View WrapTheoryContent, dimmedBackground, textSearchResults, listSearchResult;
    View buttonClose;
    View txtTitle, txtBrowserAction;
    RoutineOwner routines;
};
