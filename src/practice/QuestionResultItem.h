#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"

#include <QList>

// One answer row of a result row: the option's text, letter and mark.
class AnswerRow
{
public:
    explicit AnswerRow(View item);
    static AnswerRow* answerRow;
    InstanceSlot<AnswerRow> slot_{answerRow, this};

    View row, txtItemAnswer, iconTrueFalse_Text, iconTrueFalse_Image;
};

// One exercise on the result screen: the question, the answers with the chosen and the right
// one marked, and the explanation.
class QuestionResultItem
{
public:
    explicit QuestionResultItem(View item);
    static QuestionResultItem* questionResultItem;
    InstanceSlot<QuestionResultItem> slot_{questionResultItem, this};

    void ReportExercise();
    void BookmarkExercise();

    View txtQuestionResultItem, txtRequirementResultItem, txtTextResult, wrapItemAnswer,
        wrapTextResult, buttonBookmark, imgTrueFalseBackground, buttonBookmarkIcon, wrapResult,
        buttonReport;
    int questionResultItemNumber = 0;
    int exerciseID = 0;
    QList<AnswerRow*> listItemAnswer;
};
