#pragma once

// Where the learner stands with one exercise, kept up to date by every answer to it, so that
// the lists and the progress screen read one row per exercise instead of every answer.
// Fields are the columns, in column order.
struct Table_Mastery_UserDB
{
    int ExerciseID = 0;
    // The exam the exercise was in when last answered: the lists count it in that exam's topic
    // and level without reading the exercises of the whole course.
    int ExamID = 0;
    int AnswerCount = 0;
    int WrongCount = 0;
    // Right answers since the latest wrong one (or since the first answer): 0 when the latest
    // answer was wrong.
    int RightInARow = 0;

    // Right answers in a row that take a wrong answer off the mistakes.
    static constexpr int RightInARowToLearn = 2;

    // Answered wrong once and not yet right twice in a row since.
    bool Mistaken() const { return WrongCount > 0 && RightInARow < RightInARowToLearn; }
    // The latest answer was right and the exercise is no mistake still to learn: the one
    // meaning of mastered that the bars, the progress screen and the mistakes agree on.
    bool Mastered() const { return RightInARow > 0 && !Mistaken(); }
};
