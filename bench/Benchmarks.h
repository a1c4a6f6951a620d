#pragma once

#include "BenchCourse.h"
#include "ResultTable.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

class AppHarness;

// Everything the benchmarks share: the programs, the generated courses and learner files, and
// how often to repeat each figure.
struct BenchContext
{
    QString app;
    QString anchor;
    QString workDir;
    int runs = 10;
    // A figure stops repeating once it has taken this long (a slow build repeated ten times
    // would keep the bench from finishing); the table says how many runs each row had.
    double budgetSeconds = 40.0;

    CourseShape scale;
    QString scaleCourse;
    CourseShape mixed;
    QString mixedCourse;
    QString bundledCourse;
    int manyFavorites = 10000;
    int someFavorites = 1000;
    QString userManyFavorites; // manyFavorites favorites and a score for every scale exam
    QString userSomeFavorites; // someFavorites favorites
    QString userBundled;       // a few favorites of the bundled course
    QString userMixed;         // every mixed test of the mixed course taken
    int manyAnswers = 100000;
    QString userManyAnswers; // manyAnswers answers to scale exercises, in finished tests by day
    // manyAnswers answers spread over every scale exercise, one in ten wrong: openMistakes left.
    QString userMistakes;
    int openMistakes = 0;

    // Runs `once` up to `runs` times, fewer when the budget is spent (always at least once).
    void Repeat(const std::function<void()>& once) const;
};

// "10,000".
QString Thousands(int n);
// The resident memory of this process now.
double ResidentMiB();
// The app on a course and a learner file of the bench (none: an empty one), not yet booted.
std::unique_ptr<AppHarness> Harness(const QString& content, const QString& user);

namespace StartupBenchmarks {
void Run(const BenchContext& context, ResultTable& table);
}
namespace ListBenchmarks {
void Run(const BenchContext& context, ResultTable& table);
}
namespace LearnerBenchmarks {
void Run(const BenchContext& context, ResultTable& table);
}
namespace TransferBenchmarks {
void Run(const BenchContext& context, ResultTable& table);
}
namespace WriteBenchmarks {
void Run(const BenchContext& context, ResultTable& table);
}
