#pragma once

#include <QString>

// One answered question, kept for good: every answer of every test, in the order given.
// Fields are the columns, in column order.
struct Table_Answer_UserDB
{
    // The row's own key, given by the database in insertion order: the latest answer of an
    // exercise is the one with the highest AnswerID (moments can tie).
    int AnswerID = 0;
    int ExerciseID = 0;
    // The test answered in: the stored name of its kind (TestKind.h), and the ExamID or MixedID
    // (-1 for a random test).
    QString TestKind;
    int TestID = 0;
    // The pass of the test the answer belongs to (Table_TestRun_UserDB.TestRunID).
    int TestRunID = 0;
    // The chosen option's column, counted from 1 like Table_Exercise.ExerciseAnswer.
    int AnswerOption = 0;
    bool AnswerRight = false;
    // Local time as "yyyy-MM-ddTHH:mm:ss.zzz": sorts as it reads, its first ten characters are
    // the day.
    QString AnswerMoment;
};
