#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"

// One topic of the favorites filter; topicID -1 stands for all topics.
class ItemTopicFilter
{
public:
    explicit ItemTopicFilter(View item);

    static ItemTopicFilter* itemTopicFilter;
    InstanceSlot<ItemTopicFilter> slot_{itemTopicFilter, this};

    void ClickItemFilter();
    // The selected look, or the unselected one (greying the level name when `resetLevel`).
    void ShowSelected(bool selected, bool resetLevel);

    int topicID = 0;
    QString topicName;
    View txtTopicName, txtLevelName, backgroundButton;
};
