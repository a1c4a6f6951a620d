#pragma once

#include "TestRow.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"

// One mixed test of the progression: taken, next to take, or locked.
class ButtonMixedItem
{
public:
    explicit ButtonMixedItem(View item);

    static ButtonMixedItem* buttonMixedItem;
    InstanceSlot<ButtonMixedItem> slot_{buttonMixedItem, this};

    void ClickButtonMixedItem();
    void ButtonMixedItemFree();
    // This row under the names the exam and mixed lists share.
    TestRow Row();

    View btnMixedItem, objectScoreItem, imageIconPercent, imageLine, backgroundDoneMixedItem,
        txtButtonMixedNumber, txtButtonMixedName, txtButtonMixedScore, txtButtonMixedCount,
        txtButtonMixedLocked, txtButtonMixedCountTrue, txtButtonMixedCountFalse, imageIconMixed,
        imageIconBook, backgroundWhiteMixedItem;
    QString buttonMixedName;
    int buttonMixedID = 0;
    int buttonMixedNumber = 0;
    int buttonMixedStatus = 0;
};
