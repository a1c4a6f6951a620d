#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// The panel listing every topic with theory notes, grouped by level, with a search.
class TheoryPopup : public Controller
{
public:
    TheoryPopup();
    ~TheoryPopup() override;

    static TheoryPopup* theoryPopup;

    const char* Name() const override { return "TheoryPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void InputTextToSearch();
    void ButtonClearSearch();
    void ButtonCloseTheoryPopup();

    View WrapTheoryContent, backgroundTransfarent, textSearchResults, listSearchResult,
        searchInputField, iconButtonSearch, iconLoadingTransform, iconLoadingObject;
    View buttonSearch, buttonClose;
};
