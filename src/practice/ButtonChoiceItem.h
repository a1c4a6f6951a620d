#pragma once

#include "platform/View.h"

// One answer option of the test screen.
class ButtonChoiceItem
{
public:
    explicit ButtonChoiceItem(View item);
    ~ButtonChoiceItem();

    static ButtonChoiceItem* buttonChoiceItem;

    void ClickButtonChoiceItem();
    // The neutral look before an answer.
    void Reset();
    // The answered look: green with a tick when right, red with a cross when wrong.
    void ShowMarked(bool right);

    View txtButtonChoiceName, btnChoiceItem, iconTrueFalse_Object, iconTrueFalse_Text,
        buttonChoiceText_Object, iconTrueFalse_Image;
    QString buttonChoiceName;
    int buttonChoiceID = 0;
};
