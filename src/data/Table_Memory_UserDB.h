#pragma once

#include <QString>

// How well the learner remembers one exercise and when it is due for review, kept up to date by
// every answer to it (MemoryModel). Fields are the columns, in column order.
struct Table_Memory_UserDB
{
    int ExerciseID = 0;
    // Days until the recall probability falls to 90 %.
    double MemoryStability = 0;
    // 1 (easy) to 10 (hard).
    double MemoryDifficulty = 0;
    // The latest answer's moment (Table_Answer_UserDB.AnswerMoment).
    QString MemoryLastReview;
    // The day of the next review, as "yyyy-MM-dd".
    QString MemoryDue;
};
