#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/Rebuild.h"
#include "shell/ScreenId.h"
#include "shell/SearchField.h"

// The topics of the chosen level with the level's mixed-test entry, and a search over the
// topics of all levels; its search box gives InputTextToSearch and ButtonClearSearch.
class TopicScreen : public Controller, public SearchField
{
public:
    static TopicScreen* topicScreen;
    InstanceSlot<TopicScreen> slot_{topicScreen, this};

    explicit TopicScreen(FrameLoop& loop);
    const char* Name() const override { return "TopicScreen"; }
    const char* Part() const override { return ScreenId::Topic; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void Load(Rebuild rebuild);
    void ButtonMixed();
    // Under the title, whether the search shows topics of `levels` levels.
    void ShowSearchSpan(int levels);

    View txtButtonMixedName, txtButtonMixedInfo, textSearchResults, listSearchResult,
        buttonMixedEntry;

private:
    int searchLevels_ = 0;
};
