#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

// The panel listing every topic with theory notes, grouped by level, with a search.
class TheoryPopup : public Controller
{
public:
    explicit TheoryPopup(FrameLoop& loop);

    static TheoryPopup* theoryPopup;
    InstanceSlot<TheoryPopup> slot_{theoryPopup, this};

    const char* Name() const override { return "TheoryPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void InputTextToSearch();
    void ButtonClearSearch();
    void ButtonCloseTheoryPopup();

    View WrapTheoryContent, backgroundTransfarent, textSearchResults, listSearchResult,
        searchInputField, iconButtonSearch, iconLoadingTransform, iconLoadingObject;
    View buttonSearch, buttonClose;
    RoutineOwner routines;
};
