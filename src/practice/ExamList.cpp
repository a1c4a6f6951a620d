#include "ButtonExamItem.h"
#include "data/DataService.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

void GameController::LoadListExamItem()
{
    DestroyListExamItem();
    ProcessLoadListExamItem();
}

void GameController::DestroyListExamItem()
{
    wrapButtonExam.DestroyChildren();
}

void GameController::ProcessLoadListExamItem()
{
    DataService data(DataService::ContentDatabase);
    DataService userDB(DataService::UserDatabase);
    BuildTestRows(
        data.GetDataExamByTopicID(tempTopicID), &Table_Exam::ExamID, &Table_Exam::ExamStatus,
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
    const float ratio = row.Row().ShowScore(examCount, examScore);
    row.txtButtonExamNumb.SetColor(Rgba::FromBytes(251, 251, 251));
    // Compared in double: 7 of 10 is 0.69999999 in single precision, so exactly 70 % is orange.
    row.imageIconExam.SetColor(double(ratio) >= 0.7 ? Rgba::FromBytes(120, 200, 35)
                                                    : Rgba::FromBytes(255, 168, 0));
}

void GameController::ConfirmButtonExamItem()
{
    typeTestScreen = QStringLiteral("topicTest");
    UIScreenController::uIScreenController->ProcessShowScreen(UIScreenController::TestScreenId,
                                                              true);
}
