#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"

// One topic with theory notes in the theory popup; a tap opens its page.
class ButtonTheoryItem
{
public:
    explicit ButtonTheoryItem(View item);

    static ButtonTheoryItem* buttonTheoryItem;
    InstanceSlot<ButtonTheoryItem> slot_{buttonTheoryItem, this};

    void ClickButtonTheoryItem();

    View btnTheoryItem, txtButtonTheoryNumb, txtButtonTheoryName;
    QString buttonTheoryName;
    int buttonTheoryID = 0;
};
