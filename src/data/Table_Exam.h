#pragma once

#include <QString>

// One exam of a topic.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Exam
{
    int ExamID = 0;
    QString ExamName;
    int ExamStatus = 0;
    int TopicID = 0;
};
