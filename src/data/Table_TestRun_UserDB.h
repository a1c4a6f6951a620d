#pragma once

#include <QString>

// One pass through a test, from its first question on. A pass still running when the app
// stopped is offered again at the next start, with the answers it holds.
// Fields are the columns, in column order.
struct Table_TestRun_UserDB
{
    static constexpr int Running = 0;
    static constexpr int Finished = 1;
    static constexpr int Left = 2;

    // Given by the database; never reused, so the answers of one pass are never another's.
    int TestRunID = 0;
    // As in Table_Answer_UserDB: the kind and the ExamID or MixedID (-1 for a random test).
    QString TestKind;
    int TestID = 0;
    // The ExerciseIDs of the pass in the order asked, joined by ",".
    QString TestExerciseIDs;
    // Running, Finished or Left.
    int TestRunState = Running;
    // When the pass began, in the form of Table_Answer_UserDB.AnswerMoment.
    QString TestRunMoment;
    // Once Finished: its questions, the right answers among them and when it ended.
    int TestRunCount = 0;
    int TestRunScore = 0;
    QString TestRunEnded;
};
