#pragma once

#include "data/OptionColumn.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"

#include <optional>

// One answer option of the test screen.
class ButtonChoiceItem
{
public:
    explicit ButtonChoiceItem(View item);

    static ButtonChoiceItem* buttonChoiceItem;
    InstanceSlot<ButtonChoiceItem> slot_{buttonChoiceItem, this};

    void ClickButtonChoiceItem();
    // The neutral look before an answer.
    void Reset();
    // The answered look: green with a tick when right, red with a cross when wrong.
    void ShowMarked(bool right);
    // What assistive technology reads: the letter and the option as the name ("A, went"),
    // chosen as checked, and right or wrong, once told, as the description.
    void ShowReading(bool chosen, std::optional<bool> right);

    View txtButtonChoiceName, btnChoiceItem, iconTrueFalse_Object, iconTrueFalse_Text,
        keyHint_Choice, buttonChoiceText_Object, iconTrueFalse_Image;
    QString buttonChoiceName;
    OptionColumn column;
};
