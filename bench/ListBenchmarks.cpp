/*
 * Times how long the app's list screens take to build after a tap or a typed query, and sets the
 * times against budgets of one or two display frames. A row made by FrameRow usually goes to
 * MeasureBuilds, where a boot, an untimed walk to the starting screen and the timed build make up
 * one run. BuildSeries gathers the runs into the row's figure and frame details. The favorites
 * part also measures memory growth, which decides whether its largest list is opened at all.
 */
#include "AppHarness.h"
#include "Benchmarks.h"
#include "BuildTimer.h"
#include "shell/GameController.h"

#include <malloc.h>

namespace {
using BuildTimer::Settled;
using BuildTimer::Shown;

const QString kFrameBudget = QStringLiteral("1 frame");

// Booted, with the start-up's own frames over. What the run before freed goes back to the
// system first, so a run's growth is not hidden in memory an earlier one left behind.
void Boot(AppHarness& app)
{
    // Shutdown has to come before the trim, since only memory already freed can go back to the
    // system, and Boot after it, so the new run starts from a trimmed heap.
    app.Shutdown();
    malloc_trim(0);
    app.Boot();
    for (int i = 0; i < 30; ++i)
        BuildTimer::Frame(app);
}

View Row(AppHarness& app, const char* list, int index)
{
    return app.Find(QString::fromLatin1(list)).Child(index);
}

// Expects the home screen, as Boot leaves it. The wait is not timed, and a caller can tap a topic
// as soon as this returns.
void OpenLevel(AppHarness& app)
{
    app.Tap(Row(app, "wrapButtonLevel", 0));
    BuildTimer::FramesUntil(app, [&] { return Settled(app, QStringLiteral("topicScreen")); });
}

void OpenTopic(AppHarness& app)
{
    OpenLevel(app);
    app.Tap(Row(app, "wrapButtonTopic", 1));
    BuildTimer::FramesUntil(app, [&] { return Settled(app, QStringLiteral("examScreen")); });
}

// The build that opens `screen` with a tap on `button` (or whatever `tap` does).
Build Open(AppHarness& app, const std::function<void()>& tap, const QString& screen)
{
    return BuildTimer::Measure(app, tap, [&] { return Settled(app, screen); });
}

Build OpenByName(AppHarness& app, const char* button, const QString& screen)
{
    return Open(
        app, [&] { app.Tap(QString::fromLatin1(button)); }, screen);
}

// Keys into a search field; the build ends when the result line names the query.
Build Search(AppHarness& app, const QString& field, const QString& query, const QString& line)
{
    // The closing bold tag is part of the match, so the line left by the keystroke before cannot
    // end the build early: the one for "c" closes its tag right after the c and does not match
    // "ca". The query is compared trimmed, so spaces typed around it do not keep the build
    // waiting.
    return BuildTimer::Measure(
        app, [&] { app.Type(field, query); },
        [&] { return app.Text(line).contains(QStringLiteral("<b>%1</b>").arg(query.trimmed())); });
}

BenchRow FrameRow(const QString& what, int frames)
{
    BenchRow row(what, frames == 1 ? kFrameBudget : QStringLiteral("%1 frames").arg(frames),
                 frames == 1 ? QStringLiteral("≤ 1 frame")
                             : QStringLiteral("≤ %1 frames").arg(frames));
    row.fixedBaseline = true;
    // A frame lasts 1000 / 60 ms, so one frame gives a baseline of about 16.7 ms and two give
    // about 33.3 ms.
    row.baseline.Add(frames * 1000.0 / 60.0);
    return row;
}

// A list build measured over repeated boots: `reach` gets to where the build starts, `build`
// measures it.
void MeasureBuilds(const BenchContext& context, ResultTable& table, BenchRow row,
                   const QString& content, const QString& user,
                   const std::function<void(AppHarness&)>& reach,
                   const std::function<Build(AppHarness&)>& build)
{
    // One harness serves the whole row and is booted again for each run. The figure is set only
    // after the last run, so an error in any run leaves the row without samples and with the
    // failure that Measure records.
    table.Measure(row, [&](BenchRow& r) {
        auto app = Harness(content, user);
        BuildSeries series;
        context.Repeat([&] {
            Boot(*app);
            // Only `build` is timed; what `reach` does stays out of the figure.
            reach(*app);
            series.Add(build(*app));
        });
        r.figure = series.ms;
        r.frames = series.Details();
    });
}

void Favorites(const BenchContext& context, ResultTable& table)
{
    // Growth first: a list that grows by hundreds of MiB per thousand rows is not opened with
    // ten times as many.
    BenchRow growth(QStringLiteral("favorites list, RSS growth when %1 favorites open")
                        .arg(Thousands(context.someFavorites)),
                    QStringLiteral("allowance"), QStringLiteral("≤ 20 MiB"));
    growth.unit = QStringLiteral("MiB");
    growth.fixedBaseline = true;
    growth.baseline.Add(20.0);
    BenchRow search = FrameRow(QStringLiteral("favorites search, per keystroke (c, ca, cat), "
                                              "%1 favorites")
                                   .arg(Thousands(context.someFavorites)),
                               1);
    double growthMiB = 0.0;
    // Measure works on its own copy of the growth row, so the median and the search results leave
    // the lambda through captured variables.
    table.Measure(growth, [&](BenchRow& row) {
        auto app = Harness(context.scaleCourse, context.userSomeFavorites);
        BuildSeries keys;
        context.Repeat([&] {
            Boot(*app);
            // Read after the boot, so the growth covers the opening of the list and not the
            // start-up. The searches come after the second reading and do not count either.
            const double before = ResidentMiB();
            OpenByName(*app, "buttonFavorites_HomeScreen", QStringLiteral("favoritesScreen"));
            row.figure.Add(ResidentMiB() - before);
            for (const QString& query :
                 {QStringLiteral("c"), QStringLiteral("ca"), QStringLiteral("cat")})
                keys.Add(Search(*app, QStringLiteral("searchInputField_Favorites"), query,
                                QStringLiteral("textCountResults")));
        });
        growthMiB = row.figure.Median();
        search.figure = keys.ms;
        search.frames = keys.Details();
    });
    // The search figure is set at the end of the lambda above, so it is still empty if a run there
    // threw; without this the row would be added with neither samples nor a reason.
    if (search.figure.IsEmpty())
        search.failure = QStringLiteral("the favorites list did not open");
    table.Add(search);

    BenchRow open = FrameRow(
        QStringLiteral("favorites list, %1 favorites: open").arg(Thousands(context.manyFavorites)),
        2);
    // Growth is taken to rise in proportion to the number of favorites: 500 MiB at 1,000 favorites
    // gives 500 × 10,000 / 1,000 = 5,000 MiB at 10,000, which is over the 4,096 MiB limit, while
    // 20 MiB gives 200 MiB and the list is opened.
    const double expected = growthMiB * context.manyFavorites / context.someFavorites;
    if (expected > 4096.0) {
        open.failure = QStringLiteral("skipped: would take about %1 MiB")
                           .arg(QString::number(expected, 'f', 0));
        table.Add(open);
        return;
    }
    MeasureBuilds(
        context, table, open, context.scaleCourse, context.userManyFavorites, [](AppHarness&) {},
        [](AppHarness& app) {
            return OpenByName(app, "buttonFavorites_HomeScreen", QStringLiteral("favoritesScreen"));
        });
}

void Scale(const BenchContext& context, ResultTable& table)
{
    const QString course = context.scaleCourse;
    const QString exercises = Thousands(context.scale.Exercises());
    // The label counts one row for every `mixedSize` exercises, so a course of 5,000 with a size
    // of 50 is said to have 100 rows.
    MeasureBuilds(context, table,
                  FrameRow(QStringLiteral("mixed list with %1 rows (every test taken)")
                               .arg(Thousands(context.mixed.Exercises() / context.mixed.mixedSize)),
                           2),
                  context.mixedCourse, context.userMixed, OpenLevel, [](AppHarness& app) {
                      return OpenByName(app, "buttonMixed_TopicScreen",
                                        QStringLiteral("mixedScreen"));
                  });
    MeasureBuilds(
        context, table,
        FrameRow(QStringLiteral("exam list, %1-exercise course, every exam with a stored score")
                     .arg(exercises),
                 1),
        course, context.userManyFavorites, OpenLevel, [](AppHarness& app) {
            // The topic tap is the timed part, so `reach` stops at the topic list; OpenTopic would
            // already have built the exam list.
            return Open(
                app, [&] { app.Tap(Row(app, "wrapButtonTopic", 1)); },
                QStringLiteral("examScreen"));
        });
    MeasureBuilds(context, table,
                  FrameRow(QStringLiteral("topic search on %1 topics, \"p\"")
                               .arg(context.scale.levels * context.scale.topicsPerLevel),
                           1),
                  course, QString(), OpenLevel, [](AppHarness& app) {
                      return Search(app, QStringLiteral("searchInputField"), QStringLiteral("p"),
                                    QStringLiteral("textSearchResults"));
                  });
    MeasureBuilds(
        context, table,
        FrameRow(
            QStringLiteral("first random draw on %1 exercises, tap to test screen").arg(exercises),
            1),
        course, QString(), [](AppHarness&) {},
        [](AppHarness& app) {
            return OpenByName(app, "buttonTestRandom_HomeScreen", QStringLiteral("testScreen"));
        });
}

// A learner with right and wrong answers over the whole large course and many mistakes open.
void Learner(const BenchContext& context, ResultTable& table)
{
    const QString learner =
        QStringLiteral("%1 answers over %2 exercises, %3 open mistakes")
            .arg(Thousands(context.manyAnswers), Thousands(context.scale.Exercises()),
                 Thousands(context.openMistakes));
    const auto row = [&](const char* what) {
        return FrameRow(QStringLiteral("%1, %2").arg(QLatin1String(what), learner), 1);
    };
    const QString course = context.scaleCourse;
    const QString user = context.userMistakes;
    MeasureBuilds(
        context, table, row("mistakes screen: open"), course, user, [](AppHarness&) {},
        [](AppHarness& app) {
            return OpenByName(app, "buttonMistakes_HomeScreen", QStringLiteral("mistakesScreen"));
        });
    // The `reach` step is empty because opening the level is itself what is timed here.
    MeasureBuilds(
        context, table, row("topic list with mastery bars"), course, user, [](AppHarness&) {},
        [](AppHarness& app) {
            return Open(
                app, [&] { app.Tap(Row(app, "wrapButtonLevel", 0)); },
                QStringLiteral("topicScreen"));
        });
    MeasureBuilds(
        context, table, row("first random draw, tap to test screen"), course, user,
        [](AppHarness&) {},
        [](AppHarness& app) {
            return OpenByName(app, "buttonTestRandom_HomeScreen", QStringLiteral("testScreen"));
        });
}

// Answers every question of the open test but the last, and the last; the next tap shows the
// result rows.
void AnswerAll(AppHarness& app)
{
    // Needs the test already open, as the count is read once, up front.
    const int count = app.App().Game().tempCountExercise;
    for (int i = 0; i < count; ++i) {
        app.Tap(Row(app, "wrapButtonChoices_TestScreen", 0));
        BuildTimer::Frame(app);
        // After the last question "buttonNext" is left alone, since that tap opens the results and
        // belongs to the timed build: with three questions it is tapped after the first and second
        // only.
        if (i + 1 < count) {
            app.Tap(QStringLiteral("buttonNext"));
            app.Advance(0.3);
        }
    }
}

void Bundled(const BenchContext& context, ResultTable& table)
{
    const QString course = context.bundledCourse;
    const QString user = context.userBundled;
    const auto row = [](const char* list) {
        BenchRow r = FrameRow(QStringLiteral("bundled course: %1").arg(QLatin1String(list)), 1);
        r.goal = QStringLiteral("≤ 1 frame, no spinner");
        return r;
    };
    MeasureBuilds(
        context, table, row("topic list"), course, user, [](AppHarness&) {},
        [](AppHarness& app) {
            return Open(
                app, [&] { app.Tap(Row(app, "wrapButtonLevel", 0)); },
                QStringLiteral("topicScreen"));
        });
    MeasureBuilds(context, table, row("exam list"), course, user, OpenLevel, [](AppHarness& app) {
        return Open(
            app, [&] { app.Tap(Row(app, "wrapButtonTopic", 1)); }, QStringLiteral("examScreen"));
    });
    MeasureBuilds(context, table, row("mixed list"), course, user, OpenLevel, [](AppHarness& app) {
        return OpenByName(app, "buttonMixed_TopicScreen", QStringLiteral("mixedScreen"));
    });
    MeasureBuilds(
        context, table, row("favorites list (20 favorites)"), course, user, [](AppHarness&) {},
        [](AppHarness& app) {
            return OpenByName(app, "buttonFavorites_HomeScreen", QStringLiteral("favoritesScreen"));
        });
    MeasureBuilds(
        context, table, row("result rows (first exam)"), course, user,
        [](AppHarness& app) {
            // The whole exam is taken before the timing starts. The wait for the test screen must
            // come before AnswerAll, which reads the question count and taps choices at once.
            OpenTopic(app);
            app.Tap(Row(app, "wrapButtonExam", 0));
            BuildTimer::FramesUntil(app,
                                    [&] { return Settled(app, QStringLiteral("testScreen")); });
            AnswerAll(app);
        },
        [](AppHarness& app) {
            return OpenByName(app, "buttonNext", QStringLiteral("bodyResultScreen"));
        });
}
} // namespace

// The parts share only the context and the table, and each makes its own harnesses; the order here
// is the order of the rows. An error inside a measurement stays with its row, and the later parts
// still run.
void ListBenchmarks::Run(const BenchContext& context, ResultTable& table)
{
    Favorites(context, table);
    Scale(context, table);
    Learner(context, table);
    Bundled(context, table);
}
