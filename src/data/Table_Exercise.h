#pragma once

#include <QString>

// One multiple-choice exercise; a null option column means there is no such option.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Exercise
{
    int ExerciseID = 0;
    QString ExerciseQuestion;
    QString ExerciseImage;
    QString ExerciseOption1;
    QString ExerciseOption2;
    QString ExerciseOption3;
    QString ExerciseOption4;
    int ExerciseAnswer = 0;
    QString ExerciseRequirement;
    QString ExerciseExplanation;
    int ExerciseStatus = 0;
    int ExamID = 0;
    int MixedID = 0;
};
