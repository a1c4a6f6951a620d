#include "Application.h"
#include "SkinParts.h"
#include "StartFailure.h"
#include "StartProblemWindow.h"
#include "Tour.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/InstanceLock.h"
#include "platform/LogFile.h"
#include "platform/PackageAppFiles.h"
#include "platform/SystemDevice.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {
bool HasArgument(int argc, char* argv[], const char* name)
{
    // Compares only as many characters as the name has, so "--tour=dir" matches as well as
    // "--tour". The raw arguments are scanned because the parser below runs only once the Qt
    // application exists.
    return std::any_of(argv + 1, argv + argc, [name](const char* a) {
        return std::strncmp(a, name, std::strlen(name)) == 0;
    });
}

// Every size drawn of the app icon, so the desktop shows a sharp one wherever it is small or large.
// Each file is named after its size: given that size, the icon decodes only the sizes asked for.
QIcon AppIcon()
{
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files)) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
    return icon;
}

// Runs the frames of `tick` until it asks to quit, or for a few frames only in a self-test.
int RunFrames(bool selfTest, const std::function<bool(double)>& tick)
{
    QElapsedTimer clock;
    clock.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    int framesLeft = selfTest ? 30 : -1;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const bool quit = tick(double(clock.restart()) / 1000.0);
        if (quit || (framesLeft > 0 && --framesLeft == 0))
            QGuiApplication::quit();
    });
    frames.start(16);
    return QGuiApplication::exec();
}

// Another start's request: the window comes forward, out of the task bar if it was there.
void BringForward(QQuickWindow& window)
{
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

// Tells why the start failed, on standard error and in a window the learner closes; a later
// start on the folder brings that window forward.
int ShowStartFailure(const StartFailure& failure, InstanceLock& lock, const QString& folder,
                     bool selfTest)
{
    std::fprintf(stderr, "practice could not start: %s\n", qPrintable(failure.Line()));
    const SystemDevice device;
    const StartProblemWindow window(failure, PackageAppFiles(folder), device);
    QQuickWindow* shown = window.Window();
    if (!shown) {
        std::fputs("practice: the window that says so did not load\n", stderr);
        return 2;
    }
    lock.OnRaise([shown] { BringForward(*shown); });
    if (selfTest)
        RunFrames(true, [](double) { return false; });
    else
        QGuiApplication::exec();
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    // First: Qt says things while the application is made.
    LogFile log;
    // The tour renders offscreen; the platform must be chosen before the application exists.
    if (HasArgument(argc, argv, "--tour")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice"));
    QGuiApplication::setOrganizationName(QStringLiteral("practice"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PRACTICE_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Practice"));
    QGuiApplication::setDesktopFileName(QStringLiteral(PRACTICE_APP_ID));
    QGuiApplication::setWindowIcon(AppIcon());
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Practice tests for a course"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep results and settings in <dir>."),
                                     QStringLiteral("dir"));
    const QCommandLineOption content(QStringLiteral("content"),
                                     QStringLiteral("Run on the content database <file>."),
                                     QStringLiteral("file"));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                      QStringLiteral("Load everything, run a few frames, exit."));
    const QCommandLineOption tour(
        QStringLiteral("tour"),
        QStringLiteral("Walk through the app offscreen, saving screenshots into <dir>."),
        QStringLiteral("dir"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Show the log on the console too."));
    parser.addOptions({dataDir, content, selfTest, tour, verbose});
    parser.process(qtApp);
    ApplicationOptions options;
    options.dataDir =
        parser.isSet(dataDir) ? parser.value(dataDir) : PackageAppFiles::DefaultDataPath();
    options.contentPath = parser.value(content);
    const bool selfTesting = parser.isSet(selfTest);
    const auto openLog = [&] {
        log.Open(QDir(options.dataDir).filePath(LogFile::kFileName), parser.isSet(verbose));
    };
    if (parser.isSet(tour)) {
        openLog();
        return Tour::Run(parser.value(tour), parser.value(content), parser.value(dataDir));
    }

    // Before anything of the folder is opened: two windows on one folder would answer into the
    // same test and overwrite each other's settings.
    InstanceLock lock(options.dataDir);
    switch (lock.Take()) {
    case InstanceLock::Claim::Taken:
        break;
    case InstanceLock::Claim::Raised:
        std::fprintf(stderr, "practice already runs on %s: its window was brought forward\n",
                     qPrintable(QDir::toNativeSeparators(options.dataDir)));
        return 0;
    case InstanceLock::Claim::Unanswered:
        return ShowStartFailure(StartFailure::InUse(options.dataDir), lock, options.dataDir,
                                selfTesting);
    case InstanceLock::Claim::Unlockable:
        // A full or read-only folder: the start says what it can do there.
        DebugLog::Write(QStringLiteral("No lock in %1 (%2): starting without one")
                            .arg(options.dataDir, lock.Why()));
        break;
    }
    // Only the start that holds the folder writes its log there.
    openLog();

    auto app = std::make_unique<Application>(options);
    try {
        app->Load();
        // The whole skin, every part made and wired, as a check that nothing is missing.
        if (selfTesting)
            app->Parts().MakeAll();
    } catch (const std::exception& error) {
        const StartFailure failure = StartFailure::Of(error, options.dataDir);
        // Its files and texts close before the window reads the pack on its own.
        app.reset();
        return ShowStartFailure(failure, lock, options.dataDir, selfTesting);
    }
    QQuickWindow& window = *app->Window();
    lock.OnRaise([&window] { BringForward(window); });

    // The benchmarks time a start up to the first frame it shows.
    if (qEnvironmentVariableIsSet("PRACTICE_REPORT_FIRST_FRAME"))
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [] {
                std::puts("first frame");
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);

    return RunFrames(selfTesting, [&app](double seconds) {
        app->Tick(seconds);
        return app->Loop().QuitRequested();
    });
}
