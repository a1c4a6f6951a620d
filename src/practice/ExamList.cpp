#include "ButtonExamItem.h"
#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

void GameController::LoadListExamItem()
{
    DestroyListExamItem();
    services_.loop->Start(ProcessLoadListExamItem(), QStringLiteral("ProcessLoadListExamItem"));
}

void GameController::DestroyListExamItem()
{
    wrapButtonExam.DestroyChildren();
}

Routine GameController::ProcessLoadListExamItem()
{
    co_await FrameLoop::Wait(0.001);
    DataService data(DataService::ContentDatabase);
    DataService userDB(DataService::UserDatabase);
    const QList<Table_Exam> exams = data.GetDataExamByTopicID(tempTopicID);
    const QHash<int, int> questionCounts = data.CountExercisesOfExamsByTopicID(tempTopicID);
    listExamID.clear();
    const LanguageController& language = *LanguageController::languageController;
    const QString exercise = language.GetText(QStringLiteral("exercise"));
    for (int p = 0; p < exams.size(); ++p) {
        const Table_Exam& exam = exams[p];
        templateItemExam.Instantiate(wrapButtonExam).Attached<ButtonExamItem>();
        ButtonExamItem& row = *ButtonExamItem::buttonExamItem;
        const QString name = exercise + QLatin1Char(' ') + QString::number(p + 1);
        row.buttonExamNumb = p;
        row.buttonExamName = name;
        row.buttonExamID = exam.ExamID;
        row.txtButtonExamName.SetText(name);
        row.txtButtonExamNumb.SetText(QString::number(p + 1));
        row.txtButtonExamCount.SetText(
            language.CountText(questionCounts.value(exam.ExamID), QStringLiteral("questions")));
        row.buttonExamStatus = exam.ExamStatus;
        listExamID.append(exam.ExamID);
        try {
            const std::optional<Table_Exam_UserDB> stored =
                userDB.GetDataExamByExamID_UserDB(exam.ExamID);
            if (stored)
                UpdateExamItem(p, exam.ExamID, stored->ExamCount, stored->ExamScore);
            else
                row.ShowNotTaken();
        } catch (const std::exception&) {
            row.ShowNotTaken();
        }
    }
}

void GameController::UpdateExamItem(int examNumb, int examID, int examCount, int examScore)
{
    (void)examID;
    ButtonExamItem& row = wrapButtonExam.Child(examNumb).Attached<ButtonExamItem>();
    if (examScore < 0)
        return;
    row.objectScoreItem.SetActive(true);
    row.txtButtonExamCountTrue.SetText(QString::number(examScore));
    row.txtButtonExamCountFalse.SetText(QString::number(examCount - examScore));
    row.imageIconPercent.SetActive(true);
    const float ratio = float(examScore) / float(examCount);
    row.txtButtonExamScore.SetText(QString::number(int(ratio * 100.0f)) + QLatin1Char('%'));
    row.imageIconPercent.SetFillAmount(ratio);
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
