#pragma once

#include "platform/View.h"

#include <functional>

// One topic with theory notes in the theory popup; a tap opens its page.
class ButtonTheoryItem
{
public:
    explicit ButtonTheoryItem(View item);

    void ClickButtonTheoryItem();

    View btnTheoryItem, txtButtonTheoryNumber, txtButtonTheoryName;
    QString buttonTheoryName;
    int buttonTheoryID = 0;
    // Opens a topic's page; the list that makes the row sets it.
    std::function<void(int topicID)> open;
};
