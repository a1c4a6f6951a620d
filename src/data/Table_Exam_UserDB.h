#pragma once

// The latest score of an exam the learner has finished.
// Fields are the columns, in column order.
struct Table_Exam_UserDB
{
    int ExamID = 0;
    int ExamCount = 0;
    int ExamScore = 0;
};
