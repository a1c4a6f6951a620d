#pragma once

#include <QString>

// The courses and learner files the benchmarks run on, written the way a course author and a
// learner would make them: level files compiled by the course compiler, a UserDB.db filled by
// the app's own start-up and then with favorites and stored scores.
struct CourseShape
{
    int levels = 5;
    int topicsPerLevel = 40;
    int examsPerTopic = 50;
    int exercisesPerExam = 10;
    int mixedSize = 20;

    int Exercises() const { return levels * topicsPerLevel * examsPerTopic * exercisesPerExam; }
    int Exams() const { return levels * topicsPerLevel * examsPerTopic; }
};

namespace BenchCourse {
// Writes the level files into `folder`/source and compiles them into `folder`/Data.db with
// the compiler at `coursec`; returns the database's path.
QString Compile(const QString& coursec, const QString& folder, const CourseShape& shape);
// What a learner file holds: favorites, and stored scores of the first exams and mixed tests.
struct UserFile
{
    int favorites = 0;
    int examScores = 0;
    int mixedScores = 0;
};
// A UserDB.db at `path` for the course at `content`.
void WriteUserDatabase(const QString& content, const CourseShape& shape, const QString& path,
                       const UserFile& file);
// How answers fall: over how many of the course's exercises, and which are wrong (every one
// whose number is a multiple of `wrongEvery`).
struct AnswerSpread
{
    int exercises = 0;
    int wrongEvery = 4;
};
// Adds `answers` answers to `path` (a learner file the app made), in finished tests of ten
// over the exercises `spread` says and a year of days, with the mastery rows they make.
// Returns the mistakes left open.
int WriteAnswers(const QString& path, const CourseShape& shape, int answers,
                 const AnswerSpread& spread);
} // namespace BenchCourse
