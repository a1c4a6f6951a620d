#pragma once

#include <QString>

// One loaded favorite; _ExerciseStatus turns false when it is removed while the list is loaded.
struct FavoriteEntity
{
    int _ExerciseID = 0;
    QString _ExerciseQuestion;
    QString _ExerciseImage;
    QString _ExerciseOption1;
    QString _ExerciseOption2;
    QString _ExerciseOption3;
    QString _ExerciseOption4;
    int _ExerciseAnswer = 0;
    QString _ExerciseRequirement;
    QString _ExerciseExplanation;
    bool _ExerciseStatus = false;
    int _ExamID = 0;
    int _MixedID = 0;
    int _TopicID = 0;
    int _LevelID = 0;
    QString _ExamName;
    QString _MixedName;
    QString _TopicName;
    QString _LevelName;
    QString _ExercisePath;
    QString _ExerciseDate;
};
