#include "ButtonExamItem.h"
#include "data/DataService.h"
#include "platform/Services.h"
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
    DataService data(*services_.files, DataService::ContentDatabase);
    DataService userDB(*services_.files, DataService::UserDatabase);
    const QList<Table_Exam> exams = data.GetDataExamByTopicID(tempTopicID);
    QList<int> examIDs;
    for (const Table_Exam& exam : exams)
        examIDs.append(exam.ExamID);
    QHash<int, Table_Exam_UserDB> stored;
    try {
        stored = userDB.GetDataExamsByExamIDs_UserDB(examIDs);
    } catch (const std::exception&) {
        // Every row then shows as not taken, as a row whose result cannot be read does.
    }
    BuildTestRows(
        exams, &Table_Exam::ExamID, &Table_Exam::ExamStatus,
        data.CountExercisesOfExamsByTopicID(tempTopicID), listExamID,
        [this](int) {
            templateItemExam.Instantiate(wrapButtonExam).Attached<ButtonExamItem>();
            return ButtonExamItem::buttonExamItem->Row();
        },
        [this, &stored](int p, int examID) {
            const auto result = stored.constFind(examID);
            if (result == stored.cend())
                return false;
            UpdateExamItem(p, examID, result->ExamCount, result->ExamScore);
            return true;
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
