/*
 * Ties the views of the result screen's rows to code. Each constructor binds named child views to
 * fields; a result row also collects its answer rows and sends bookmark and report taps on with
 * questionResultItemNumber. That number is filled in later by
 * GameController::ShowResultScreenQuestion, which reuses the rows from test to test.
 */
#include "QuestionResultItem.h"

#include "engagement/GameServices.h"
#include "platform/ViewWiring.h"
#include "shell/GameController.h"

AnswerRow* AnswerRow::answerRow = nullptr;
QuestionResultItem* QuestionResultItem::questionResultItem = nullptr;

AnswerRow::AnswerRow(View item) : row(item)
{
    ViewWiring::Bind(item, QStringLiteral("AnswerRow"),
                     {{"txtItemAnswer", &txtItemAnswer},
                      {"iconTrueFalse_Text", &iconTrueFalse_Text},
                      {"iconTrueFalse_Image", &iconTrueFalse_Image}});
}

QuestionResultItem::QuestionResultItem(View item)
{
    ViewWiring::Bind(item, QStringLiteral("QuestionResultItem"),
                     {{"txtQuestionResultItem", &txtQuestionResultItem},
                      {"txtRequirementResultItem", &txtRequirementResultItem},
                      {"txtTextResult", &txtTextResult},
                      {"wrapItemAnswer", &wrapItemAnswer},
                      {"wrapTextResult", &wrapTextResult},
                      {"buttonBookmark", &buttonBookmark},
                      {"imgTrueFalseBackground", &imgTrueFalseBackground},
                      {"buttonBookmarkIcon", &buttonBookmarkIcon},
                      {"wrapResult", &wrapResult},
                      {"buttonReport", &buttonReport}});
    // Has to follow Bind, which sets wrapItemAnswer. The list keeps the order of the children, so
    // entry k later shows option k.
    for (int i = 0; i < wrapItemAnswer.ChildCount(); ++i)
        listItemAnswer.append(&wrapItemAnswer.Child(i).Attached<AnswerRow>());
    // Both handlers read the number at the moment of the tap, so a reused row acts on the question
    // it shows now.
    buttonBookmark.OnTap([this] { BookmarkExercise(); });
    buttonReport.OnTap([this] { ReportExercise(); });
}

void QuestionResultItem::ReportExercise()
{
    GameServices::gameServices->SendEmailFeedbackQuestion(questionResultItemNumber);
}

void QuestionResultItem::BookmarkExercise()
{
    GameController::gameController->ProcessButtonBookmark_ResultScreen(questionResultItemNumber);
}
