/*
 * Keeps a level row's views beside its data: LoadListLevelItem fills both, and a tap copies the ID
 * and names to GameController.
 */
#pragma once

#include "platform/View.h"

// One level on the home screen.
class ButtonLevelItem
{
public:
    explicit ButtonLevelItem(View item);

    void ClickButtonLevelItem();
    void ButtonLevelItemFree();

    View txtButtonLevelName, txtButtonLevelDescription, wrapMastery, barMastery, txtMastery;
    QString strButtonLevelName;
    QString strButtonLevelMixedName;
    int buttonLevelID = 0;
    int buttonLevelStatus = 0;
};
