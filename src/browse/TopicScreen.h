#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"

// The topics of the chosen level with the level's mixed-test entry, and a search over the
// topics of all levels.
class TopicScreen : public Controller
{
public:
    static TopicScreen* topicScreen;
    InstanceSlot<TopicScreen> slot_{topicScreen, this};

    const char* Name() const override { return "TopicScreen"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadTopicScreen();
    void OnLoadedTopicScreen();
    void LoadTopicScreen();
    void InputTextToSearch();
    void ButtonClearSearch();
    void ButtonMixed();

    View txtButtonMixedName, txtButtonMixedInfo, textSearchResults, listSearchResult,
        searchInputField, iconButtonSearch, iconLoadingObject, iconLoadingTransform, buttonSearch,
        buttonMixedEntry;
};
