#pragma once

#include "platform/View.h"

// One topic with theory notes in the theory popup; a tap opens its page.
class ButtonTheoryItem
{
public:
    explicit ButtonTheoryItem(View item);
    ~ButtonTheoryItem();

    static ButtonTheoryItem* buttonTheoryItem;

    void ClickButtonTheoryItem();

    View btnTheoryItem, txtButtonTheoryNumb, txtButtonTheoryName;
    QString buttonTheoryName;
    int buttonTheoryID = 0;
};
