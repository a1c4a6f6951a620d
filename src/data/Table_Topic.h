#pragma once

#include <QString>

// One topic of a level; TopicTheory is null when the topic has no theory notes.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Topic
{
    int TopicID = 0;
    QString TopicName;
    int TopicStatus = 0;
    int LevelID = 0;
    QString LevelName;
    QString TopicTheory;
};
