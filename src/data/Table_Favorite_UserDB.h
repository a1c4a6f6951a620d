#pragma once

#include <QString>

// A bookmarked exercise: a decoded snapshot, so the favorites never need the content.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Favorite_UserDB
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
    bool ExerciseStatus = false;
    int ExamID = 0;
    int MixedID = 0;
    int TopicID = 0;
    int LevelID = 0;
    QString ExamName;
    QString MixedName;
    QString TopicName;
    QString LevelName;
    QString ExercisePath;
    // Local time of the bookmark, written as DateFormat.
    QString ExerciseDate;

    static constexpr QLatin1String DateFormat{"HH:mm - dd/MM/yyyy"};
};
