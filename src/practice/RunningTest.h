#pragma once

#include "data/OptionColumn.h"
#include "data/Table_Answer_UserDB.h"
#include "data/Table_TestRun_UserDB.h"
#include "data/TestKind.h"
#include "platform/StorageProblem.h"

#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class DataService;
class LearnerProgress;
struct Services;

// The pass of a test on the test screen as the user database keeps it: the pass is stored when
// its first question shows, and every answer as it is given, one insert each. A pass that the
// app never ended (closed, killed or crashed mid-test) is found at the next start with its
// answers, so it can be taken up where it stopped.
//
// A write that fails is logged and the test goes on; `tell` is called with why on the first
// failure of a pass only.
//
//     running.Begin(TestKind::Topic, examID, exerciseIDs);
//     running.Record(exerciseID, examID, chosen, right, progress);     // on each answer
//     running.End(Table_TestRun_UserDB::Finished);     // or Left
class RunningTest
{
public:
    // A pass an earlier session left running: its exercises in the order asked and its answers,
    // one per question from the first on.
    struct Interrupted
    {
        Table_TestRun_UserDB run;
        QList<int> exerciseIDs;
        QList<Table_Answer_UserDB> answers;
        // None when the pass is of a kind this version does not know.
        std::optional<TestKind> kind;
    };

    RunningTest(Services& services, std::function<void(StorageProblem::Kind)> tell);

    // A new pass of the test of `kind` (its exam or mixed id, -1 for a random test); any pass
    // still running is left.
    void Begin(TestKind kind, int testID, const QList<int>& exerciseIDs);
    // Goes on recording the interrupted pass.
    void Continue(const Interrupted& interrupted);
    // The learner chose option column `chosen` of the exercise on screen, of exam `examID`;
    // `progress` counts the answer kept.
    void Record(int exerciseID, int examID, OptionColumn chosen, bool right,
                LearnerProgress& progress);
    // Ends the pass being recorded as Finished or Left; nothing when none is.
    void End(int state);
    // Ends the pass being recorded as Finished through `user`, inside the transaction that
    // writes its score; nothing when none is. A failed write raises its error.
    void Finish(DataService& user);
    // The latest pass left running that holds answers and whose exercises the course still
    // holds in its order. One that cannot be taken up any more is left, with a log line.
    std::optional<Interrupted> FindInterrupted();
    void Discard(const Interrupted& interrupted);
    // Whether a pass was begun or taken up since the app started.
    bool Started() const { return started_; }

private:
    std::optional<Interrupted> ReadRunning();
    bool InCourse(const Interrupted& interrupted) const;
    void Failed(const std::exception& error, const char* what);
    QString Now() const;

    Services& services_;
    std::function<void(StorageProblem::Kind)> tell_;
    // The kind of the pass, as the user tables keep it.
    QString storedKind_;
    int testID_ = -1;
    int runID_ = 0;
    bool recording_ = false;
    bool failureTold_ = false;
    bool started_ = false;
};
