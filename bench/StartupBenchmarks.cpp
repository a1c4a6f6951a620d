/*
 * Starts the app and a minimal anchor program as child processes and compares their time to the
 * first frame and their peak memory. Run first prepares a data folder that already holds the large
 * course, then repeats Once, which makes one round of starts and returns its numbers as a
 * StartupRun. Those numbers are spread over the rows, some serving as the figure of one row and
 * the baseline of another. Within a round the order matters, because the cold starts fill folders
 * that later warm starts use.
 */
#include "Benchmarks.h"
#include "ChildRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Both programs run offscreen and report their first frame.
QMap<QString, QString> Environment(const QString& cacheDir)
{
    // The cache folder helps decide whether a start is cold or warm; the other settings are the
    // same for both programs, so like is compared with like.
    return {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
            {QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software")},
            {QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false")},
            {QStringLiteral("PRACTICE_REPORT_FIRST_FRAME"), QStringLiteral("1")},
            {QStringLiteral("XDG_CACHE_HOME"), cacheDir}};
}

// A normal start's peak memory is read this long after its first frame.
constexpr int kPeakLingerMs = 300;

// The Cold and Warm fields are milliseconds to the first frame, the Peak fields are MiB. The
// StartPeak pair comes from normal starts, the plain Peak pair from `--self-test` runs.
struct StartupRun
{
    double anchorCold, appCold, largeCold, anchorWarm, appWarm, largeWarm, anchorPeak, appPeak,
        anchorStartPeak, appStartPeak;
};

// One of each start, side by side. Cold: the first start, on an empty data folder and an empty
// cache folder; warm: the start after it, on the same folders.
StartupRun Once(const BenchContext& context, const QString& largeDataDir)
{
    // A new folder for each round, removed with its contents when the round ends, so the next
    // round's first starts are cold again.
    QTemporaryDir dir(context.workDir + QStringLiteral("/startup-XXXXXX"));
    const QString anchorCache = dir.filePath(QStringLiteral("anchor-cache"));
    const QString appCache = dir.filePath(QStringLiteral("app-cache"));
    const QString appData = dir.filePath(QStringLiteral("app-data"));
    const QStringList onBundled{QStringLiteral("--data-dir"), appData};
    StartupRun run{};
    run.anchorCold =
        ChildRun::Start(context.anchor, {}, Environment(anchorCache), false).firstFrameMs;
    run.appCold =
        ChildRun::Start(context.app, onBundled, Environment(appCache), false).firstFrameMs;
    // Has its own data and cache folders, because the bundled start above has already used
    // `appData` and `appCache`.
    run.largeCold =
        ChildRun::Start(context.app,
                        {QStringLiteral("--content"), context.scaleCourse,
                         QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("large-data"))},
                        Environment(dir.filePath(QStringLiteral("large-cache"))), false)
            .firstFrameMs;
    run.anchorWarm =
        ChildRun::Start(context.anchor, {}, Environment(anchorCache), false).firstFrameMs;
    run.appWarm =
        ChildRun::Start(context.app, onBundled, Environment(appCache), false).firstFrameMs;
    // Uses the data folder prepared in Run, which outlives the rounds, but the cache folder of the
    // bundled starts, so this start and `appWarm`, its baseline, share a warm cache.
    run.largeWarm = ChildRun::Start(context.app,
                                    {QStringLiteral("--content"), context.scaleCourse,
                                     QStringLiteral("--data-dir"), largeDataDir},
                                    Environment(appCache), false)
                        .firstFrameMs;
    // Comes after the timed starts on the same folders, so this peak is that of a warm start.
    run.anchorStartPeak =
        ChildRun::StartForPeak(context.anchor, {}, Environment(anchorCache), kPeakLingerMs)
            .peakRssMiB;
    run.appStartPeak =
        ChildRun::StartForPeak(context.app, onBundled, Environment(appCache), kPeakLingerMs)
            .peakRssMiB;
    const QString selfTest = QStringLiteral("--self-test");
    run.anchorPeak =
        ChildRun::Start(context.anchor, {selfTest}, Environment(anchorCache), true).peakRssMiB;
    run.appPeak = ChildRun::Start(context.app, {selfTest, QStringLiteral("--data-dir"), appData},
                                  Environment(appCache), true)
                      .peakRssMiB;
    return run;
}
} // namespace

void StartupBenchmarks::Run(const BenchContext& context, ResultTable& table)
{
    const QString anchor = QStringLiteral("anchor app");
    BenchRow cold(QStringLiteral("first frame after exec, cold (empty data and cache folders), "
                                 "vs a minimal Qt Quick Controls app with the same imports and "
                                 "a 10-row ListView"),
                  anchor, QStringLiteral("≤ 1.3×"));
    BenchRow warm(QStringLiteral("first frame after exec, warm, vs the same app"), anchor,
                  QStringLiteral("≤ 1.2×"));
    BenchRow startPeak(QStringLiteral("peak RSS of a normal start (first frame + %1 ms), warm, "
                                      "vs the same app")
                           .arg(kPeakLingerMs),
                       anchor, QStringLiteral("≤ 1.2×"));
    startPeak.unit = QStringLiteral("MiB");
    BenchRow peak(QStringLiteral("peak RSS of `--self-test` vs the same app"),
                  QStringLiteral("anchor app, 30 frames"), QStringLiteral("≤ 1.3×"));
    peak.unit = QStringLiteral("MiB");
    const double megabytes = double(QFileInfo(context.scaleCourse).size()) / 1e6;
    BenchRow large(
        QStringLiteral("first frame, warm, with a %1 MB `--content` course (%2 "
                       "exercises) vs the bundled course")
            .arg(QString::number(megabytes, 'f', 0), Thousands(context.scale.Exercises())),
        QStringLiteral("bundled course"), QStringLiteral("≤ 1.2×"));
    BenchRow largeCold(
        QStringLiteral("first frame, cold, with the same course (copied into an empty data "
                       "folder) vs the bundled course, cold"),
        QStringLiteral("bundled course"), QStringLiteral("≤ 1.5×"));
    // Pointers to the rows above, so a failure set in the catch block reaches the rows themselves;
    // the order is that of the table.
    QList<BenchRow*> rows{&cold, &warm, &startPeak, &peak, &large, &largeCold};
    try {
        // The large course's first start copies it into the data folder and checks its rows
        // after its first frames; stopped at its first frame, it leaves that check to the
        // second start. Every later one is warm.
        QTemporaryDir largeData(context.workDir + QStringLiteral("/large-data-XXXXXX"));
        // The times of these two starts are dropped.
        for (int start = 0; start < 2; ++start)
            ChildRun::Start(context.app,
                            {QStringLiteral("--content"), context.scaleCourse,
                             QStringLiteral("--data-dir"), largeData.path()},
                            Environment(largeData.filePath(QStringLiteral("cache"))), false);
        context.Repeat([&] {
            const StartupRun run = Once(context, largeData.path());
            cold.figure.Add(run.appCold);
            cold.baseline.Add(run.anchorCold);
            warm.figure.Add(run.appWarm);
            warm.baseline.Add(run.anchorWarm);
            startPeak.figure.Add(run.appStartPeak);
            startPeak.baseline.Add(run.anchorStartPeak);
            largeCold.figure.Add(run.largeCold);
            // The bundled cold start is the figure of one row and the baseline of this one: with
            // 200 ms for the anchor, 240 for the app and 300 for the large course, the ratios are
            // 1.2 and 1.25.
            largeCold.baseline.Add(run.appCold);
            peak.figure.Add(run.appPeak);
            peak.baseline.Add(run.anchorPeak);
            large.figure.Add(run.largeWarm);
            large.baseline.Add(run.appWarm);
        });
    } catch (const std::exception& error) {
        // A start that throws fails all the rows, including those with samples from earlier
        // rounds.
        for (BenchRow* row : rows)
            row->failure = QString::fromUtf8(error.what());
    }
    for (BenchRow* row : rows)
        table.Add(*row);
}
