/*
 * Builds the exam list of the chosen topic and starts exams from it. The content database gives
 * the exams and the user database their results; both go to BuildTestRows through callbacks that
 * make a row, fill in a stored result or show the row as not taken. A topic can also be started
 * directly, which opens the list first and then taps the first exam not yet passed. List positions
 * double as child indexes of wrapButtonExam, so rows and listExamID must stay in the same order.
 */
#include "ButtonExamItem.h"
#include "TestRow.h"
#include "data/DataService.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/ScreenId.h"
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
    // The IDs are gathered first so that one query fetches the results of the whole list.
    QList<int> examIDs;
    for (const Table_Exam& exam : exams)
        examIDs.append(exam.ExamID);
    QHash<int, Table_Exam_UserDB> stored;
    try {
        stored = userDB.GetDataExamsByExamIDs_UserDB(examIDs);
    } catch (const std::exception&) {
        // Every row then shows as not taken, as a row whose result cannot be read does.
    }
    // The name callback counts its own calls from 0, so it must be asked once for each exam, in
    // list order. The result callback holds a reference to the local results and must not be kept
    // after this method returns.
    BuildTestRows(
        exams,
        [position = 0](const Table_Exam& exam) mutable { return NameOfExam(exam, position++); },
        &Table_Exam::ExamID, &Table_Exam::ExamStatus,
        data.CountExercisesOfExamsByTopicID(tempTopicID), listExamID,
        [this](int) {
            // The new row is picked up through the static pointer on the next line, so no other
            // exam row may be made in between.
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

void GameController::UpdateExamItem(int examNumber, int examID, int examCount, int examScore)
{
    (void)examID;
    // A test taken up at start finishes before its exam list is first built; that list reads
    // the stored score when it is.
    const View item = wrapButtonExam.Child(examNumber);
    // There may be no row at this position when the list has not been built.
    if (item.IsNull())
        return;
    ButtonExamItem& row = item.Attached<ButtonExamItem>();
    // A negative score leaves the row's look as it is.
    if (examScore < 0)
        return;
    row.Row().ShowScore(examCount, examScore);
    row.txtButtonExamNumber.SetColor(Palette::Current().textOnStatus);
    row.imageIconExam.SetColor(PassColour(Passed(examCount, examScore)));
}

// An unknown topic ID does nothing and leaves the current screen in place.
void GameController::StartTopicTest(int topicID)
{
    const auto topic =
        std::find_if(myListAllTopic.cbegin(), myListAllTopic.cend(),
                     [topicID](const ButtonTopicItemEntity& t) { return t.topicId == topicID; });
    if (topic == myListAllTopic.cend())
        return;
    if (theoryPopupShowStatus)
        ShowHideTheoryPopup();
    // The way a learner goes: home, the topic's exam list, an exam; back leads up that way.
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    navigator.ShowMainScreen();
    // The topic must be set before the exam screen opens, since the rebuild reads its exams by
    // tempTopicID.
    tempTopicID = topicID;
    examListTopicID = topicID;
    tempTopicName = topic->topicName;
    navigator.OpenScreen(ScreenId::Exam, Rebuild::Yes);
    const int exam = FirstExamToTake();
    if (exam >= 0)
        wrapButtonExam.Child(exam).Attached<ButtonExamItem>().ClickButtonExamItem();
}

// Gives a position in the list, not an exam ID. With the first exam passed and the second failed
// or never taken it gives 1; with all passed it gives 0, so the topic starts over; with no exams
// it gives -1 and the caller starts nothing.
int GameController::FirstExamToTake() const
{
    QHash<int, Table_Exam_UserDB> stored;
    try {
        stored = DataService(*services_.files, DataService::UserDatabase)
                     .GetDataExamsByExamIDs_UserDB(listExamID);
    } catch (const std::exception&) {
        // Every exam then counts as not taken, as on the list.
    }
    for (int p = 0; p < listExamID.size(); ++p) {
        const auto result = stored.constFind(listExamID[p]);
        if (result == stored.cend() || !Passed(result->ExamCount, result->ExamScore))
            return p;
    }
    return listExamID.isEmpty() ? -1 : 0;
}

void GameController::ConfirmButtonExamItem()
{
    testKind = TestKind::Topic;
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Test, Rebuild::Yes);
}
