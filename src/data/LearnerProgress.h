#pragma once

#include "Table_Mastery_UserDB.h"

#include <QHash>
#include <QList>

class AppFiles;

// How far the learner is, from the mastery rows of the user database over the course's
// exercises: per topic and per level, how many exercises there are, how many were answered
// (seen) and how many have a right latest answer (mastered); and the exercises still to learn
// from a mistake. The course's part (which exercise belongs to which topic and level) is read
// once; Read takes the learner's rows again, one row per exercise answered.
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

        float MasteredShare() const { return exercises ? float(mastered) / float(exercises) : 0.f; }
    };

    explicit LearnerProgress(const AppFiles& files);

    void Read();
    Count OfTopic(int topicID) const;
    Count OfLevel(int levelID) const;
    Count OfCourse() const { return course_; }
    // The exercises answered wrong and not yet right twice in a row since, in ExerciseID order.
    QList<int> MistakenExerciseIDs() const;
    // The topic of an exercise of the course; 0 for none.
    int TopicOf(int exerciseID) const { return topicOfExercise_.value(exerciseID); }

private:
    void ReadCourse();

    const AppFiles& files_;
    bool courseRead_ = false;
    QHash<int, int> topicOfExercise_, levelOfTopic_;
    QHash<int, Count> byTopic_, byLevel_;
    Count course_;
    QList<int> mistaken_;
};
