/*
 * Keeps a test pass in the user database, so that a test cut short can be taken up at a later
 * start. Begin stores a new run with its exercise ids, or Continue adopts an interrupted one;
 * Record then files each answer under runID_, and End or Finish closes the run. FindInterrupted
 * reads a run still marked as running and offers it only if its answers and exercises fit the
 * course. Apart from Finish, which leaves exceptions to its caller, the storing methods catch
 * failures and log them.
 */
#include "RunningTest.h"

#include "data/DataService.h"
#include "data/DesiredRetention.h"
#include "data/LearnerProgress.h"
#include "data/WriteProblem.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <QStringList>
#include <utility>

namespace {
// The ids 4, 7 and 12 become "4,7,12", which SplitIDs turns back into the same list in the same
// order.
QString JoinIDs(const QList<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

// Nothing when the text is not a list of ids.
std::optional<QList<int>> SplitIDs(const QString& text)
{
    QList<int> ids;
    // Skipping empty parts makes an empty text an empty list rather than a failure. One part that
    // isn't a number rejects the whole text.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        ids.append(part.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return ids;
}

QList<int> IDsOf(const QList<Table_Exercise>& rows)
{
    QList<int> ids;
    for (const Table_Exercise& row : rows)
        ids.append(row.ExerciseID);
    return ids;
}
} // namespace

RunningTest::RunningTest(Services& services, std::function<void(StorageProblem::Kind)> tell)
    : services_(services), tell_(std::move(tell))
{
}

void RunningTest::Begin(TestKind kind, int testID, const QList<int>& exerciseIDs)
{
    storedKind_ = StoredName(kind);
    testID_ = testID;
    // Stays 0 if storing the run fails below. End and Finish take 0 to mean that there is no run
    // to close.
    runID_ = 0;
    recording_ = true;
    started_ = true;
    failureTold_ = false;
    Table_TestRun_UserDB run;
    run.TestKind = storedKind_;
    run.TestID = testID;
    run.TestExerciseIDs = JoinIDs(exerciseIDs);
    run.TestRunState = Table_TestRun_UserDB::Running;
    run.TestRunMoment = Now();
    try {
        runID_ = DataService(*services_.files, DataService::UserDatabase).StartTestRun_UserDB(run);
    } catch (const std::exception& error) {
        Failed(error, "The test could not be kept");
    }
}

void RunningTest::Continue(const Interrupted& interrupted)
{
    // Only the fields are set and nothing is written, since the run already has its row. The
    // stored kind is taken over as text, so later answers carry the same one.
    storedKind_ = interrupted.run.TestKind;
    testID_ = interrupted.run.TestID;
    runID_ = interrupted.run.TestRunID;
    recording_ = true;
    started_ = true;
    failureTold_ = false;
}

// Stores one answer with the run's id, by which ReadRunning finds it again. A failure is reported
// through Failed and doesn't stop the test.
void RunningTest::Record(int exerciseID, int examID, OptionColumn chosen, bool right,
                         LearnerProgress& progress)
{
    Table_Answer_UserDB answer;
    answer.ExerciseID = exerciseID;
    answer.TestKind = storedKind_;
    answer.TestID = testID_;
    answer.TestRunID = runID_;
    answer.AnswerOption = chosen.Number();
    answer.AnswerRight = right;
    answer.AnswerMoment = Now();
    try {
        DataService user(*services_.files, DataService::UserDatabase);
        progress.KeepAnswer(user, answer, examID, MemoryModelOf(*services_.preferences));
    } catch (const std::exception& error) {
        Failed(error, "The answer could not be kept");
    }
}

void RunningTest::End(int state)
{
    // The flag is cleared as it is read, so a second End, or an End after Finish, does nothing. It
    // is cleared before the write, so a failed write isn't tried again by a later call.
    if (!std::exchange(recording_, false) || runID_ == 0)
        return;
    try {
        DataService user(*services_.files, DataService::UserDatabase);
        if (state == Table_TestRun_UserDB::Finished)
            user.FinishTestRun_UserDB(runID_, Now());
        else
            user.UpdateTestRunState_UserDB(runID_, state);
    } catch (const std::exception& error) {
        Failed(error, "The end of the test could not be kept");
    }
}

// Closes the run through the caller's database object, so it can share a grouped write with other
// changes. There is no catch here: an exception has to reach the caller so that it learns of the
// failure.
void RunningTest::Finish(DataService& user)
{
    if (std::exchange(recording_, false) && runID_ != 0)
        user.FinishTestRun_UserDB(runID_, Now());
}

// Returns a run only if it has answers and still fits the course. One that no longer fits is
// marked as left; a read error or a run without answers returns nothing and leaves the stored run
// untouched.
std::optional<RunningTest::Interrupted> RunningTest::FindInterrupted()
{
    // A pass that cannot be read now is kept for a later start.
    std::optional<Interrupted> interrupted;
    bool inCourse = false;
    try {
        interrupted = ReadRunning();
        if (!interrupted || interrupted->answers.isEmpty())
            return std::nullopt;
        inCourse = InCourse(*interrupted);
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Could not read the test left running: %1")
                            .arg(QString::fromUtf8(error.what())));
        return std::nullopt;
    }
    if (!inCourse) {
        DebugLog::Write(QStringLiteral("The test left running is no longer in the course"));
        Discard(*interrupted);
        return std::nullopt;
    }
    return interrupted;
}

// A failure here is only logged and not passed to tell_, unlike failures while a test is being
// taken.
void RunningTest::Discard(const Interrupted& interrupted)
{
    try {
        DataService(*services_.files, DataService::UserDatabase)
            .UpdateTestRunState_UserDB(interrupted.run.TestRunID, Table_TestRun_UserDB::Left);
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Could not leave the test left running: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
}

std::optional<RunningTest::Interrupted> RunningTest::ReadRunning()
{
    DataService user(*services_.files, DataService::UserDatabase);
    const std::optional<Table_TestRun_UserDB> run = user.GetDataRunningTest_UserDB();
    if (!run)
        return std::nullopt;
    // An unreadable id list becomes an empty one, which InCourse refuses.
    Interrupted interrupted{*run, SplitIDs(run->TestExerciseIDs).value_or(QList<int>()),
                            user.GetDataAnswersByTestRunID_UserDB(run->TestRunID),
                            TestKindFromStoredName(run->TestKind)};
    return interrupted;
}

// The answers must be those of the first questions, in order, and the course must still ask
// the same exercises in the same order.
bool RunningTest::InCourse(const Interrupted& interrupted) const
{
    const QList<int>& ids = interrupted.exerciseIDs;
    if (ids.isEmpty() || interrupted.answers.size() > ids.size())
        return false;
    // With ids 4, 7 and 12, answers to 4 and 7 fit, but answers to 4 and 12 don't, because the
    // second answer must belong to 7. The size check above keeps ids[i] in range.
    for (int i = 0; i < interrupted.answers.size(); ++i) {
        if (interrupted.answers[i].ExerciseID != ids[i])
            return false;
    }
    DataService data(*services_.files, DataService::ContentDatabase);
    if (!interrupted.kind)
        return false;
    // Topic and mixed tests have a fixed list in the course, so the whole sequence must match.
    // Other tests have none to compare with, and it's enough that each exercise still exists.
    if (*interrupted.kind == TestKind::Topic)
        return IDsOf(data.GetDataExerciseByExamID(interrupted.run.TestID)) == ids;
    if (*interrupted.kind == TestKind::Mixed)
        return IDsOf(data.GetDataExerciseByMixedID(interrupted.run.TestID)) == ids;
    for (int id : ids) {
        if (!data.GetDataExerciseByExerciseID(id))
            return false;
    }
    return true;
}

QString RunningTest::Now() const
{
    return services_.device->LocalNow().toString(Qt::ISODateWithMs);
}

void RunningTest::Failed(const std::exception& error, const char* what)
{
    const QString folder = services_.files->PersistentDataPath();
    DebugLog::Write(
        QStringLiteral("%1: %2").arg(QLatin1String(what), WriteProblem::Words(error, folder)));
    // Tells the callback once per pass, however many writes fail; Begin and Continue reset the
    // flag. The callback is checked first because calling an empty std::function throws.
    if (!std::exchange(failureTold_, true) && tell_)
        tell_(WriteProblem::Of(error, folder));
}
