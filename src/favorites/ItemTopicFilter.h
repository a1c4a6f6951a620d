#pragma once

#include "platform/View.h"

// One topic of the favorites filter; topicID -1 stands for all topics.
class ItemTopicFilter
{
public:
    explicit ItemTopicFilter(View item);
    ~ItemTopicFilter();

    static ItemTopicFilter* itemTopicFilter;

    void ClickItemFilter();
    // The selected look, or the unselected one (greying the level name when `resetLevel`).
    void ShowSelected(bool selected, bool resetLevel);

    int topicID = 0;
    QString topicName;
    View txtTopicName, txtLevelName, backgroundButton;
};
