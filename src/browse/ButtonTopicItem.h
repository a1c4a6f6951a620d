#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"

// One topic row: in the topic list, or a hit (or its theory row) in the search results.
class ButtonTopicItem
{
public:
    explicit ButtonTopicItem(View item);

    // The row made most recently; the code that has just made a row fills it through here.
    static ButtonTopicItem* buttonTopicItem;
    InstanceSlot<ButtonTopicItem> slot_{buttonTopicItem, this};

    void ClickButtonTopicItem();
    void ButtonTopicItemFree();

    View txtButtonTopicNumber, txtButtonTopicName, txtButtonTopicInfoExam, imageIconTopic,
        IconTheory, iconArrow, wrapMastery, barMastery, txtMastery;
    QString buttonTopicName;
    QString typeButtonTopic;
    int buttonTopicID = 0;
    int buttonTopicCountExam = 0;
};
