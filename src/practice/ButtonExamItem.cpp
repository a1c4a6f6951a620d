/*
 * Ties one row of the exam list to its views and turns a tap on it into the start of that exam.
 * The constructor binds the child views by name and routes taps on the whole row to
 * ButtonExamItemFree, which hands the choice to GameController and asks it to open the test. Row()
 * lends the row's views and fields to code that serves mixed tests too.
 */
#include "ButtonExamItem.h"

#include "platform/ViewWiring.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

ButtonExamItem* ButtonExamItem::buttonExamItem = nullptr;

ButtonExamItem::ButtonExamItem(View item) : btnExamItem(item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonExamItem"),
                     {{"objectScoreItem", &objectScoreItem},
                      {"imageIconPercent", &imageIconPercent},
                      {"txtButtonExamNumb", &txtButtonExamNumber},
                      {"txtButtonExamName", &txtButtonExamName},
                      {"txtButtonExamScore", &txtButtonExamScore},
                      {"txtButtonExamCount", &txtButtonExamCount},
                      {"txtButtonExamCountTrue", &txtButtonExamCountTrue},
                      {"txtButtonExamCountFalse", &txtButtonExamCountFalse},
                      {"imageIconExam", &imageIconExam}});
    item.OnTap([this] { ClickButtonExamItem(); });
}

void ButtonExamItem::ShowNotTaken()
{
    imageIconExam.SetColor(Palette::Current().divider);
    txtButtonExamNumber.SetColor(Palette::Current().textMuted);
    imageIconPercent.SetActive(false);
    txtButtonExamScore.SetText(QStringLiteral(""));
    objectScoreItem.SetActive(false);
}

void ButtonExamItem::ClickButtonExamItem()
{
    ButtonExamItemFree();
}

// The choice and the topic flag are set before the confirm call, because that call opens the test
// screen at once.
void ButtonExamItem::ButtonExamItemFree()
{
    GameController& game = *GameController::gameController;
    Row().Choose(game.tempExamID, game.tempExamNumber, game.tempExamName);
    game.tempExerciseTopicOrMixed = true;
    game.ConfirmButtonExamItem();
}

TestRow ButtonExamItem::Row()
{
    // The order must match what TestRow expects. Neighbours such as the ID and the number share a
    // type, so swapping them would still compile.
    return {txtButtonExamNumber,    txtButtonExamName,       txtButtonExamCount,
            objectScoreItem,        imageIconPercent,        txtButtonExamScore,
            txtButtonExamCountTrue, txtButtonExamCountFalse, buttonExamName,
            buttonExamID,           buttonExamNumber,        buttonExamStatus};
}
