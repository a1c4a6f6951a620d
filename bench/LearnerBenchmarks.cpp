/*
 * Measures two things on a learner file with many stored answers: writing one more answer, and
 * opening the progress screen. The app boots once, and each repeat times twenty writes one by one
 * and then one opening, so every opening follows fresh writes. The way back to the home screen is
 * not timed. An exception marks both rows as failed and lets the remaining benchmarks go on.
 */
#include "AppHarness.h"
#include "Benchmarks.h"
#include "BuildTimer.h"
#include "data/DataService.h"

#include <QElapsedTimer>
#include <QFile>

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kAnswersPerRun = 20;

BenchRow FrameShareRow(const QString& what, double frames, const QString& goal)
{
    BenchRow row(what, frames == 1.0 ? QStringLiteral("1 frame") : QStringLiteral("0.1 frame"),
                 goal);
    row.fixedBaseline = true;
    row.baseline.Add(frames * kFrameMs);
    return row;
}

// An answer as the test screen stores it: a DataService made for the write, as every routine
// makes its own, on the connection the app keeps.
void StoreAnswer(const AppFiles& files, int exerciseID, int run, bool right)
{
    Table_Answer_UserDB answer;
    answer.ExerciseID = exerciseID;
    answer.TestKind = QStringLiteral("randomTest");
    answer.TestID = -1;
    answer.TestRunID = run;
    answer.AnswerOption = right ? 1 : 2;
    answer.AnswerRight = right;
    answer.AnswerMoment = QStringLiteral("2026-01-01T10:00:00.000");
    // The service is a temporary that is destroyed at the end of the statement, so its making and
    // its end are both part of the timed write.
    DataService(files, DataService::UserDatabase).InsertAnswer_UserDB(answer, 1);
}
} // namespace

void LearnerBenchmarks::Run(const BenchContext& context, ResultTable& table)
{
    const QString stored = Thousands(context.manyAnswers);
    BenchRow store = FrameShareRow(
        QStringLiteral("a write: keep an answer (%1 stored) vs 0.1 frame").arg(stored), 0.1,
        QStringLiteral("≤ 0.1 frame"));
    store.decimals = 2;
    BenchRow open =
        FrameShareRow(QStringLiteral("progress screen, %1 answers stored: open").arg(stored), 1.0,
                      QStringLiteral("≤ 1 frame"));
    try {
        AppHarness app(nullptr);
        app.OverrideAsset(QStringLiteral("Data.db"), context.scaleCourse);
        // The file must be in place before Boot, so that the app starts on it.
        if (!QFile::copy(context.userManyAnswers, app.DataFile(QStringLiteral("UserDB.db"))))
            throw std::runtime_error("cannot copy the learner file");
        app.Boot();
        // Thirty frames let the work of the start-up pass before anything is timed.
        for (int i = 0; i < 30; ++i)
            BuildTimer::Frame(app);
        // Counts on across the repeats, so writes move on to further exercises and start over
        // after the last one. Ten repeats write 200 answers; those where the count divides by
        // three are stored as wrong.
        int next = 0;
        BuildSeries opens;
        context.Repeat([&] {
            for (int i = 0; i < kAnswersPerRun; ++i, ++next) {
                QElapsedTimer clock;
                clock.start();
                StoreAnswer(app.App().Files(), next % context.scale.Exercises() + 1, 0, next % 3);
                store.figure.Add(double(clock.nsecsElapsed()) / 1e6);
            }
            opens.Add(BuildTimer::Measure(
                app, [&] { app.Tap(QStringLiteral("buttonProgress_HomeScreen")); },
                [&] { return BuildTimer::Settled(app, QStringLiteral("progressScreen")); }));
            // Leads back to the screen with the button that the next repeat taps.
            app.PressBack();
            BuildTimer::FramesUntil(
                app, [&] { return BuildTimer::Settled(app, QStringLiteral("mainScreen")); });
        });
        open.figure = opens.ms;
        open.frames = opens.Details();
    } catch (const std::exception& error) {
        store.failure = open.failure = QString::fromUtf8(error.what());
    }
    table.Add(store);
    table.Add(open);
}
