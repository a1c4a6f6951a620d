#pragma once

#include "MasteryStamp.h"
#include "Table_Mastery_UserDB.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <optional>

class AppFiles;
class DataService;
struct Table_Answer_UserDB;
class MemoryModel;

// How far the learner is, from the mastery rows of the user database over the course: per topic
// and per level, how many exercises there are, how many were answered (seen) and how many are
// mastered (Table_Mastery_UserDB::Mastered); and the exercises still to learn from a mistake. The
// course's part (the number of exercises of each exam, the topic of each exam) is read once, from
// indexes and the small tables. The learner's rows, one per exercise answered, each counted in
// the topic of the exam it was last answered in, are read once and then kept up to date by each
// answer kept through KeepAnswer; Read takes them again only when anything else wrote them (an
// import, a repair, another connection).
//
//     LearnerProgress progress(files);
//     progress.Read();
//     bar.SetFillAmount(progress.OfLevel(levelID).MasteredShare());
class LearnerProgress
{
public:
    struct Count
    {
        int exercises = 0;
        int seen = 0;
        int mastered = 0;

        float MasteredShare() const
        {
            return exercises ? std::min(1.f, float(mastered) / float(exercises)) : 0.f;
        }
    };

    explicit LearnerProgress(const AppFiles& files);

    // Answers kept by a version without mastery rows or memory states get them, made from
    // those answers.
    static void CatchUp(const AppFiles& files, const MemoryModel& memory);

    void Read();
    // Stores `answer` of an exercise of exam `examID` through `user` and counts it.
    void KeepAnswer(DataService& user, const Table_Answer_UserDB& answer, int examID,
                    const MemoryModel& memory);
    Count OfTopic(int topicID) const;
    Count OfLevel(int levelID) const;
    Count OfCourse() const { return course_; }
    // The exercises answered wrong and not yet right twice in a row since, in ExerciseID order.
    QList<int> MistakenExerciseIDs() const;
    // How many times in a row a mistake was answered right since it was last wrong.
    int RightInARowOf(int exerciseID) const { return rows_.value(exerciseID).RightInARow; }
    // The topic of an exercise answered; 0 for none.
    int TopicOf(int exerciseID) const;

private:
    void ReadCourse();
    // Counts `row` in (`sign` 1) or out (-1); false when its exam is not in the course.
    bool Tally(const Table_Mastery_UserDB& row, int sign);
    void Replace(const Table_Mastery_UserDB& row);

    const AppFiles& files_;
    bool courseRead_ = false;
    QHash<int, int> exercisesOfExam_, topicOfExam_, levelOfTopic_;
    // The rows counted, by ExerciseID.
    QHash<int, Table_Mastery_UserDB> rows_;
    QHash<int, Count> byTopic_, byLevel_;
    Count course_;
    QList<int> mistaken_;
    // The state of the rows last read; none before the first read.
    std::optional<MasteryStamp> stamp_;
};
