#pragma once

#include <QList>
#include <QString>
#include <array>

// A course as its source files describe it, before ids and encoding.
struct CourseExercise
{
    int line = 0;
    QString question;
    QString requirement;
    QString explanation;
    QString image;
    // Null where the source skips a letter: that option column stays empty.
    std::array<QString, 4> options;
    // 1-based option column of the right answer.
    int answer = 0;
};

struct CourseExam
{
    QString name;
    QList<CourseExercise> exercises;
};

struct CourseTopic
{
    QString name;
    QString theory;
    QList<CourseExam> exams;
};

struct CourseLevel
{
    QString file;
    QString name;
    QString description;
    QString mixedName;
    int mixedSize = 20;
    QList<CourseTopic> topics;
};

struct Course
{
    QList<CourseLevel> levels;
    // The text around every topic's theory notes.
    QString theoryBefore;
    QString theoryAfter;
};
