/*
 * Stores each answer as it is given and lets the learner go on with a pass that was cut short.
 * After the start steps, OfferResume looks for such a pass and holds it in interrupted_ while the
 * popup asks. On yes, ResumeTest restores the working state in GameController, moves the pass to
 * resumed_ and opens the test screen. Once that has loaded, StartPass either replays the stored
 * answers or begins recording a new pass, then shows the next question or the result.
 */
#include "MistakesScreen.h"
#include "TestRow.h"
#include "TestScreen.h"
#include "data/DataService.h"
#include "engagement/ConfirmPopup.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

#include <algorithm>
#include <utility>

// Keeping the pass on screen answer by answer, and taking up a pass the app was stopped in.

namespace {
// Collects one id field from every row, the field being given as a pointer to member. The row
// order is kept, which matters because callers use positions in the list and compare whole lists.
template <class Row>
QList<int> IDsOf(const QList<Row>& rows, int Row::*key)
{
    QList<int> ids;
    for (const Row& row : rows)
        ids.append(row.*key);
    return ids;
}

// Makes the level current for both topic and mixed tests. When the course has no such level it
// returns false and changes nothing.
bool RestoreLevel(GameController& game, int levelID)
{
    const auto level = std::find_if(game.myListAllLevel.begin(), game.myListAllLevel.end(),
                                    [&](const LevelItemEntity& l) { return l.levelId == levelID; });
    if (level == game.myListAllLevel.end())
        return false;
    game.tempLevelID = levelID;
    game.tempLevelMixedID = levelID;
    game.tempLevelName = level->levelName;
    return true;
}
} // namespace

void TestScreen::OnStart()
{
    // Once every start step has run, so that the user tables exist and no step hides the offer.
    routines.StartManaged(AfterDelay(0.0, [this] { OfferResume(); }),
                          QStringLiteral("OfferResumeTest"));
}

void TestScreen::OfferResume()
{
    // A test begun before the offer came has left the stopped one already.
    if (runningTest.Started())
        return;
    // The pass stays in interrupted_ while the popup is open, since ResumeTest reads it from
    // there. When none is found the member is empty and no popup opens.
    interrupted_ = runningTest.FindInterrupted();
    if (interrupted_)
        ConfirmPopup::confirmPopup->Open(QStringLiteral("ConfirmResumeTest"));
}

void TestScreen::DiscardInterrupted()
{
    // The exchange really empties the member; a plain move would leave the optional still counting
    // as set. A second call therefore finds nothing to discard.
    if (const std::optional<RunningTest::Interrupted> left = std::exchange(interrupted_, {}))
        runningTest.Discard(*left);
}

void TestScreen::ResumeTest()
{
    if (!interrupted_)
        return;
    GameController& game = *GameController::gameController;
    // A pass is only offered when its kind is known.
    const TestKind kind = interrupted_->kind.value();
    const int testID = interrupted_->run.TestID;
    // Random and mistakes tests show the exercises of the pass; the others load theirs as when
    // they start.
    const bool drawn = kind == TestKind::Random || kind == TestKind::Mistakes;
    try {
        // A place that cannot be restored is turned into an exception, so it ends in the same
        // handler as a failure to read the course or load the exercises.
        if (!RestorePlace(kind, testID))
            throw std::runtime_error("its exam or mixed test is no longer in the course");
        if (drawn) {
            game.listRandomExerciseID = interrupted_->exerciseIDs;
            game.LoadExercisesByExerciseIDs(game.listRandomExerciseID);
        }
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("The test left running cannot be taken up: %1")
                            .arg(QString::fromUtf8(error.what())));
        DiscardInterrupted();
        game.ShowAlertPopup(LanguageController::Text("testLoadError"));
        return;
    }
    // The pass must be in resumed_ before the screen opens, because StartPass looks for it there.
    // Drawn tests have their exercises loaded above and must not be rebuilt, while topic and mixed
    // tests have only their place set and still need building.
    resumed_ = std::exchange(interrupted_, {});
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Test,
                                                       drawn ? Rebuild::No : Rebuild::Yes);
}

bool TestScreen::RestorePlace(TestKind kind, int testID)
{
    GameController& game = *GameController::gameController;
    DataService data(*services_.files, DataService::ContentDatabase);
    game.testKind = kind;
    if (kind == TestKind::Topic) {
        // The exam row leads to its topic, and the topic to its level. When the exam is missing,
        // the search matches no topic, so the method returns false before exam is dereferenced
        // further down.
        const std::optional<Table_Exam> exam = data.GetDataExamByExamID(testID);
        const auto topic = std::find_if(
            game.myListAllTopic.begin(), game.myListAllTopic.end(),
            [&](const ButtonTopicItemEntity& t) { return exam && t.topicId == exam->TopicID; });
        if (topic == game.myListAllTopic.end() || !RestoreLevel(game, topic->levelId))
            return false;
        game.tempTopicID = topic->topicId;
        game.tempTopicName = topic->topicName;
        game.listExamID = IDsOf(data.GetDataExamByTopicID(topic->topicId), &Table_Exam::ExamID);
        game.tempExamID = testID;
        // The number is the exam's position in its topic, counted from 0: with ids 14, 15 and 16,
        // exam 15 gets number 1. The name is built from that number, so it has to come afterwards.
        game.tempExamNumber = int(game.listExamID.indexOf(testID));
        game.tempExamName = NameOfExam(*exam, game.tempExamNumber);
        game.tempExerciseTopicOrMixed = true;
    } else if (kind == TestKind::Mixed) {
        // A mixed test belongs directly to a level, so its number is its position among the mixed
        // tests of that level.
        const std::optional<Table_Mixed> mixed = data.GetDataMixedByMixedID(testID);
        if (!mixed || !RestoreLevel(game, mixed->LevelID))
            return false;
        game.listMixedID = IDsOf(data.GetDataMixedByLevelID(mixed->LevelID), &Table_Mixed::MixedID);
        game.tempMixedID = testID;
        game.tempMixedNumber = int(game.listMixedID.indexOf(testID));
        game.tempMixedName = TestName(QString(), game.tempMixedNumber);
        game.tempExerciseTopicOrMixed = false;
    }
    // Random and mistakes tests arrive here with only testKind set, as they have no place in the
    // course to look up.
    return true;
}

void TestScreen::StartPass()
{
    GameController& game = *GameController::gameController;
    // Taking the pass out of resumed_ makes it count for this start only; a later replay begins a
    // new pass.
    const std::optional<RunningTest::Interrupted> resumed = std::exchange(resumed_, {});
    if (!resumed || !TakeUpAnswers(*resumed)) {
        // Another test begun while the offer was open leaves the stopped one.
        interrupted_.reset();
        // Tests other than topic and mixed ones have no id of their own and are recorded with -1.
        const int testID = game.testKind == TestKind::Topic   ? game.tempExamID
                           : game.testKind == TestKind::Mixed ? game.tempMixedID
                                                              : -1;
        runningTest.Begin(game.testKind.value(), testID,
                          IDsOf(game.myListExercise, &ExerciseEntity::exerciseId));
    }
    // A pass stopped after its last answer has an index equal to the count, so it goes straight to
    // the result.
    if (game.currentExerciseIndex < game.tempCountExercise)
        game.ProcessExerciseItem();
    else
        OnLoadShowResultScreen();
}

bool TestScreen::TakeUpAnswers(const RunningTest::Interrupted& interrupted)
{
    GameController& game = *GameController::gameController;
    // Answers are matched to questions by position, so the loaded exercises must be the same ones
    // in the same order. The check comes before any change, which lets StartPass begin a new pass
    // on false.
    if (IDsOf(game.myListExercise, &ExerciseEntity::exerciseId) != interrupted.exerciseIDs)
        return false;
    // Replays the tally on top of the current counts, so they must be zero beforehand. Right,
    // right, wrong, right gives 3 right, 1 wrong and a combo of 1, since a wrong answer restarts
    // the combo.
    for (int i = 0; i < interrupted.answers.size(); ++i) {
        const Table_Answer_UserDB& answer = interrupted.answers[i];
        game.chosenOptions[i] = OptionColumn::FromNumber(answer.AnswerOption);
        if (answer.AnswerRight) {
            ++countTrueChoices;
            ++countComboTrue;
        } else {
            ++countFalseChoices;
            countComboTrue = 0;
        }
    }
    // The number of answers is also the index of the next question. With 4 of 10 answered, the
    // pass goes on at index 4 and the bar is set at once to 0.4.
    game.currentExerciseIndex = int(interrupted.answers.size());
    fillAmountProcessBarCountTrue =
        float(game.currentExerciseIndex) / float(game.tempCountExercise);
    processBarCountTrue.SetFillAmount(fillAmountProcessBarCountTrue);
    // Later answers are added to this stored pass, which is why StartPass does not call Begin
    // after a true return.
    runningTest.Continue(interrupted);
    return true;
}

void TestScreen::RecordAnswer(OptionColumn chosen, bool right)
{
    GameController& game = *GameController::gameController;
    // The exam id comes from the exercise itself, so it is also known in a test that is no single
    // exam. The row is found by currentExerciseIndex, so the answer must be recorded before the
    // index moves on.
    runningTest.Record(game.tempCurrentExerciseID,
                       game.myListExercise[game.currentExerciseIndex].examId, chosen, right,
                       game.learnerProgress);
}
