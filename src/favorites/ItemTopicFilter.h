#pragma once

#include "platform/View.h"

#include <functional>

// One topic of the favorites filter; topicID -1 stands for all topics.
class ItemTopicFilter
{
public:
    explicit ItemTopicFilter(View item);

    void ClickItemFilter();
    // The selected look, or the unselected one (greying the level name when `resetLevel`).
    void ShowSelected(bool selected, bool resetLevel);

    int topicID = 0;
    QString topicName;
    View txtTopicName, txtLevelName, backgroundButton;
    // Narrows the list to the row's topic; the list that makes the row sets it.
    std::function<void(int topicID, const QString& topicName)> choose;
};
