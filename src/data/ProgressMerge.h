#pragma once

#include "UserTables.h"

#include <QDateTime>

// What importing a progress file changes in the user tables, worked out from both sides read
// whole; nothing is written here. Nothing is added twice: a row the learner already has is
// known by its key (a score by its exam or mixed test, a favorite by its exercise) or, for the
// rows whose keys each device gives itself, by what it is (a pass by its test and start, an
// answer by its exercise, test and moment). Where both sides have a score or a favorite, the
// newer one wins: a score from the later finished pass of its test, a favorite from the later
// bookmark; a tie keeps the learner's. A moment more than a day after `now`, this device's
// clock, or one that is not a moment, is older than any: it never wins.
//
//     const ProgressMerge merge = ProgressMerge::Plan(here, file.tables);
//     if (merge.Changes()) ... merge.addedAnswers ... then write merge's rows
class ProgressMerge
{
public:
    static ProgressMerge Plan(const UserTables& here, const UserTables& file, const QDateTime& now);

    bool Changes() const
    {
        return addedAnswers + addedScores + newerScores + addedFavorites + newerFavorites +
                   int(newRuns.size()) >
               0;
    }

    int addedAnswers = 0;
    // Exams and mixed tests with a score in the file only.
    int addedScores = 0;
    // Scores of the file from a later pass than the learner's, which replace them.
    int newerScores = 0;
    int addedFavorites = 0;
    int newerFavorites = 0;

    // The rows to write. Scores and favorites replace the learner's row of their key, if any.
    QList<Table_Exam_UserDB> examRows;
    QList<Table_Mixed_UserDB> mixedRows;
    QList<Table_Favorite_UserDB> favoriteRows;
    // The file's passes the learner lacks, under new TestRunIDs after the learner's; one the
    // other device was still running is a pass left here.
    QList<Table_TestRun_UserDB> newRuns;
    // When answers are added, the whole answer table in its new order, AnswerIDs from 1: the
    // order of the answers is the order they were given (the latest answer of an exercise has
    // the highest AnswerID), so the file's answers go in among the learner's by their moment.
    // Empty when no answer is added.
    QList<Table_Answer_UserDB> answers;
};
