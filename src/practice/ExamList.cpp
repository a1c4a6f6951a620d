#include "ButtonExamItem.h"
#include "data/DataService.h"
#include "platform/FrameLoop.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/UIScreenController.h"

void GameController::LoadListExamItem()
{
    DestroyListExamItem();
    routines.Start(ProcessLoadListExamItem(), QStringLiteral("ProcessLoadListExamItem"));
}

void GameController::DestroyListExamItem()
{
    wrapButtonExam.DestroyChildren();
}

Routine GameController::ProcessLoadListExamItem()
{
    co_await FrameLoop::Wait(0.001);
    DataService data(*services_.files, DataService::ContentDatabase);
    DataService userDB(*services_.files, DataService::UserDatabase);
    BuildTestRows(
        data.GetDataExamByTopicID(tempTopicID),
        [position = 0](const Table_Exam& exam) mutable { return NameOfExam(exam, position++); },
        &Table_Exam::ExamID, &Table_Exam::ExamStatus,
        data.CountExercisesOfExamsByTopicID(tempTopicID), listExamID,
        [this](int) {
            templateItemExam.Instantiate(wrapButtonExam).Attached<ButtonExamItem>();
            return ButtonExamItem::buttonExamItem->Row();
        },
        [this, &userDB](int p, int examID) {
            const std::optional<Table_Exam_UserDB> stored =
                userDB.GetDataExamByExamID_UserDB(examID);
            if (stored)
                UpdateExamItem(p, examID, stored->ExamCount, stored->ExamScore);
            return stored.has_value();
        },
        [this](int p) { wrapButtonExam.Child(p).Attached<ButtonExamItem>().ShowNotTaken(); });
}

void GameController::UpdateExamItem(int examNumb, int examID, int examCount, int examScore)
{
    (void)examID;
    ButtonExamItem& row = wrapButtonExam.Child(examNumb).Attached<ButtonExamItem>();
    if (examScore < 0)
        return;
    row.Row().ShowScore(examCount, examScore);
    row.txtButtonExamNumb.SetColor(Palette::Current().textOnStatus);
    row.imageIconExam.SetColor(PassColour(Passed(examCount, examScore)));
}

void GameController::ConfirmButtonExamItem()
{
    typeTestScreen = QStringLiteral("topicTest");
    UIScreenController::uIScreenController->ProcessShowScreen(UIScreenController::TestScreenId,
                                                              true);
}
