#pragma once

#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/SearchField.h"

// The panel listing every topic with theory notes, grouped by level, with a search; its search
// box gives InputTextToSearch and ButtonClearSearch.
class TheoryPopup : public Controller, public SearchField
{
public:
    TheoryPopup();
    ~TheoryPopup() override;

    static TheoryPopup* theoryPopup;

    const char* Name() const override { return "TheoryPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void ButtonCloseTheoryPopup();

    View WrapTheoryContent, backgroundTransfarent, textSearchResults, listSearchResult;
    View buttonClose;
};
