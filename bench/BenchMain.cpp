/*
 * Builds the courses and learner files in a temporary folder, runs the benchmark groups on them
 * and prints one table. Prepare fills the BenchContext, which the groups then receive as const, so
 * paths, sizes and run counts are fixed before the first measurement. Repeat, Thousands,
 * ResidentMiB and Harness are the helpers declared for those groups. Progress and errors go to
 * stderr, which leaves stdout to the table.
 */
#include "AppHarness.h"
#include "Benchmarks.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

void BenchContext::Repeat(const std::function<void()>& once) const
{
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; run < runs; ++run) {
        // The budget is checked between runs, so a run in progress is never cut short and the
        // first one ignores it. With 40 seconds and runs of 15, the third starts at 30 and the
        // fourth is dropped at 45.
        if (run > 0 && clock.elapsed() > budgetSeconds * 1000)
            break;
        once();
    }
}

QString Thousands(int n)
{
    // A fixed locale keeps the comma whatever the machine's settings are.
    return QLocale(QLocale::English).toString(n);
}

double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100
    // MiB. Where the file cannot be read the result is 0.
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0.0;
}

std::unique_ptr<AppHarness> Harness(const QString& content, const QString& user)
{
    auto app = std::make_unique<AppHarness>(nullptr);
    app->OverrideAsset(QStringLiteral("Data.db"), content);
    // The learner file is copied, so what the app writes does not reach the prepared original and
    // the next harness starts from the same data. It has to be there before the caller boots the
    // app.
    if (!user.isEmpty() && !QFile::copy(user, app->DataFile(QStringLiteral("UserDB.db"))))
        throw std::runtime_error("cannot copy the learner file");
    return app;
}

namespace {
// The courses and learner files; `quick` makes them tiny, for a check that the bench still runs.
void Prepare(BenchContext& context, const QString& coursec, bool quick)
{
    if (quick) {
        // 2 levels of 4 topics, 3 exams each and 2 exercises per exam: 48 exercises in 24 exams,
        // against 100,000 in 10,000 by default.
        context.scale = {2, 4, 3, 2, 20};
        context.manyFavorites = 100;
        context.someFavorites = 20;
        context.manyAnswers = 1000;
    }
    // A level whose exercises deal into mixed tests of two: 520 rows (10 in quick mode).
    context.mixed = quick ? CourseShape{1, 2, 1, 10, 2} : CourseShape{1, 4, 26, 10, 2};
    const auto folder = [&](const char* name) {
        const QString path = context.workDir + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return path;
    };
    // Courses come before learner files, because each learner file is made by booting the app on
    // its finished course.
    std::fprintf(stderr, "bench: compiling a course of %d exercises\n", context.scale.Exercises());
    context.scaleCourse = BenchCourse::Compile(coursec, folder("scale"), context.scale);
    context.mixedCourse = BenchCourse::Compile(coursec, folder("mixed"), context.mixed);
    context.bundledCourse = QStringLiteral(PRACTICE_BUNDLED_DB);
    std::fprintf(stderr, "bench: writing learner files\n");
    const QString users = folder("users");
    context.userManyFavorites = users + QStringLiteral("/many.db");
    BenchCourse::WriteUserDatabase(context.scaleCourse, context.scale, context.userManyFavorites,
                                   {context.manyFavorites, context.scale.Exams(), 0});
    context.userSomeFavorites = users + QStringLiteral("/some.db");
    BenchCourse::WriteUserDatabase(context.scaleCourse, context.scale, context.userSomeFavorites,
                                   {context.someFavorites, 0, 0});
    context.userBundled = users + QStringLiteral("/bundled.db");
    // This course is not generated here, so its shape is given by hand; Favorite needs it to work
    // out exams, topics and levels.
    BenchCourse::WriteUserDatabase(context.bundledCourse, CourseShape{3, 4, 3, 10, 20},
                                   context.userBundled, {20, 0, 0});
    // The list shows the tests taken and a few ahead: all taken, all rows.
    context.userManyAnswers = users + QStringLiteral("/answers.db");
    BenchCourse::WriteUserDatabase(context.scaleCourse, context.scale, context.userManyAnswers,
                                   {0, 0, 0});
    // A tenth of the course answered, ten times each on average; one answer in four wrong.
    BenchCourse::WriteAnswers(context.userManyAnswers, context.scale, context.manyAnswers,
                              {context.manyAnswers / 10, 4});
    context.userMistakes = users + QStringLiteral("/mistakes.db");
    BenchCourse::WriteUserDatabase(context.scaleCourse, context.scale, context.userMistakes,
                                   {0, 0, 0});
    // By default there are as many answers as exercises, 100,000 each, so every exercise is
    // answered once and 10,000 answers are wrong.
    context.openMistakes = BenchCourse::WriteAnswers(
        context.userMistakes, context.scale, context.manyAnswers, {context.scale.Exercises(), 10});
    context.userMixed = users + QStringLiteral("/mixed.db");
    BenchCourse::WriteUserDatabase(context.mixedCourse, context.mixed, context.userMixed,
                                   {0, 0, context.mixed.Exercises() / context.mixed.mixedSize});
}
} // namespace

// Prints the benchmark table (markdown) on stdout, progress on stderr. Exits 1 when a row could
// not be measured; never because of a time.
int main(int argc, char* argv[])
{
    // These must be set before QGuiApplication is constructed, since it picks the platform plugin
    // then. Offscreen and software rendering let the bench run without a display or a graphics
    // card.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // Sends QStandardPaths to separate test folders, so this process does not touch the user's
    // real application data.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice-bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks of the practice app"));
    parser.addHelpOption();
    const QCommandLineOption app(QStringLiteral("app"), QStringLiteral("The app."),
                                 QStringLiteral("file"));
    const QCommandLineOption anchor(QStringLiteral("anchor"),
                                    QStringLiteral("The minimal Qt Quick app to compare with."),
                                    QStringLiteral("file"));
    const QCommandLineOption coursec(
        QStringLiteral("coursec"), QStringLiteral("The course compiler."), QStringLiteral("file"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs per figure."),
                                  QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption quick(QStringLiteral("quick"),
                                   QStringLiteral("One run on tiny courses: does every row run?"));
    parser.addOptions({app, anchor, coursec, runs, quick});
    // Ends the program itself on --help or an unknown option.
    parser.process(qtApp);
    if (!parser.isSet(app) || !parser.isSet(anchor) || !parser.isSet(coursec)) {
        std::fputs("practice-bench: --app, --anchor and --coursec are needed\n", stderr);
        return 2;
    }

    // Removed with all courses and learner files when main returns, so it has to outlive the
    // benchmarks.
    QTemporaryDir work;
    BenchContext context;
    context.app = parser.value(app);
    context.anchor = parser.value(anchor);
    context.workDir = work.path();
    // toInt gives 0 for text that is no number; the max turns that, and zero or negative values,
    // into one run.
    context.runs = parser.isSet(quick) ? 1 : std::max(1, parser.value(runs).toInt());
    try {
        Prepare(context, parser.value(coursec), parser.isSet(quick));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "practice-bench: %s\n", error.what());
        return 1;
    }
    ResultTable table;
    StartupBenchmarks::Run(context, table);
    ListBenchmarks::Run(context, table);
    WriteBenchmarks::Run(context, table);
    LearnerBenchmarks::Run(context, table);
    TransferBenchmarks::Run(context, table);
    // Printed before the check, so the rows that were measured are shown even when the exit code
    // is 1.
    table.Print(stdout);
    if (!table.EveryRowMeasured())
        return 1;
    std::printf("\nevery row measured (%d rows)\n", table.Count());
    return 0;
}
