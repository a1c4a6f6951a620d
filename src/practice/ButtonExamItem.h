#pragma once

#include "TestRow.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"

// One exam of the exam list, with its stored result once taken.
class ButtonExamItem
{
public:
    explicit ButtonExamItem(View item);

    // The row made most recently; the list builder fills each new row through it.
    static ButtonExamItem* buttonExamItem;
    InstanceSlot<ButtonExamItem> slot_{buttonExamItem, this};

    void ClickButtonExamItem();
    void ButtonExamItemFree();
    // The look of an exam never taken.
    void ShowNotTaken();
    // This row under the names the exam and mixed lists share.
    TestRow Row();

    View btnExamItem, objectScoreItem, imageIconPercent, txtButtonExamNumber, txtButtonExamName,
        txtButtonExamScore, txtButtonExamCount, txtButtonExamCountTrue, txtButtonExamCountFalse,
        imageIconExam;
    QString buttonExamName;
    int buttonExamID = 0;
    int buttonExamNumber = 0;
    int buttonExamStatus = 0;
};
