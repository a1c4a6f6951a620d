#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <array>

// A course as its source files describe it, before encoding. `line` is the line that opens an
// item; `id` is the item's id, given on an "id:" line (then `idLine` is that line) or assigned
// by CourseIds when the source gives none.
struct CourseExercise
{
    int line = 0;
    int id = 0;
    int idLine = 0;
    QString question;
    QString requirement;
    QString explanation;
    QString image;
    // Null where the source skips a letter: that option column stays empty.
    std::array<QString, 4> options;
    // 1-based option column of the right answer.
    int answer = 0;
    // "options: 2 by nature": two options are all the question can have (a / an).
    bool twoOptionsByNature = false;

    qsizetype OptionCount() const
    {
        return std::count_if(options.begin(), options.end(),
                             [](const QString& option) { return !option.isNull(); });
    }
};

struct CourseExam
{
    int line = 0;
    int id = 0;
    int idLine = 0;
    QString name;
    QList<CourseExercise> exercises;
};

struct CourseTopic
{
    int line = 0;
    int id = 0;
    int idLine = 0;
    QString name;
    QString theory;
    QList<CourseExam> exams;
};

struct CourseLevel
{
    QString file;
    int line = 0;
    int id = 0;
    int idLine = 0;
    QString name;
    QString description;
    QString mixedName;
    int mixedSize = 20;
    // The ids of the level's mixed tests by position; the source's "mixed-ids:" line, completed
    // by CourseIds for tests it does not cover.
    QList<int> mixedIds;
    qsizetype mixedIdsGiven = 0;
    int mixedIdsLine = 0;
    // The last line of the level's head (the lines before its first topic).
    int headEndLine = 0;
    QList<CourseTopic> topics;

    qsizetype ExerciseCount() const
    {
        qsizetype count = 0;
        for (const CourseTopic& topic : topics)
            for (const CourseExam& exam : topic.exams)
                count += exam.exercises.size();
        return count;
    }

    // A last test shorter than half the size joins the one before it: only the last test of a
    // level may differ from the size, and a test of one or two questions helps no one.
    qsizetype MixedTestCount() const
    {
        const qsizetype exercises = ExerciseCount();
        qsizetype tests = (exercises + mixedSize - 1) / mixedSize;
        if (tests > 1 && exercises % mixedSize != 0 && exercises % mixedSize < (mixedSize + 1) / 2)
            --tests;
        return tests;
    }
};

struct Course
{
    QList<CourseLevel> levels;
    // The text around every topic's theory notes.
    QString theoryBefore;
    QString theoryAfter;
};
