#pragma once

#include "Table_Answer_UserDB.h"
#include "Table_Exam_UserDB.h"
#include "Table_Favorite_UserDB.h"
#include "Table_Mixed_UserDB.h"
#include "Table_TestRun_UserDB.h"

#include <QList>

// Every row the learner has made, table by table: what a progress file carries and what an
// import merges. Rows are in key order.
struct UserTables
{
    QList<Table_Exam_UserDB> exams;
    QList<Table_Mixed_UserDB> mixed;
    QList<Table_Favorite_UserDB> favorites;
    QList<Table_TestRun_UserDB> testRuns;
    QList<Table_Answer_UserDB> answers;

    // Calls fn(rows) for every table, in the order above, with its record type known.
    template <class Fn>
    void ForEachTable(Fn&& fn)
    {
        fn(exams);
        fn(mixed);
        fn(favorites);
        fn(testRuns);
        fn(answers);
    }
    template <class Fn>
    void ForEachTable(Fn&& fn) const
    {
        fn(exams);
        fn(mixed);
        fn(favorites);
        fn(testRuns);
        fn(answers);
    }
};
