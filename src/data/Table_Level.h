#pragma once

#include <QString>

// One level of the course.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Level
{
    int LevelID = 0;
    QString LevelName;
    int LevelStatus = 0;
    QString LevelDescription;
    QString LevelMixedName;
};
