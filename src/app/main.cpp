#include "Application.h"
#include "SkinParts.h"
#include "Tour.h"
#include "data/WriteProblem.h"
#include "platform/AppFiles.h"
#include "platform/FrameLoop.h"
#include "platform/LogFile.h"
#include "platform/PackageAppFiles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
bool HasArgument(int argc, char* argv[], const char* name)
{
    return std::any_of(argv + 1, argv + argc, [name](const char* a) {
        return std::strncmp(a, name, std::strlen(name)) == 0;
    });
}

// Every size drawn of the app icon, so the desktop shows a sharp one wherever it is small or large.
QIcon AppIcon()
{
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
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
    const QString dataFolder = parser.value(dataDir).isEmpty() ? PackageAppFiles::DefaultDataPath()
                                                               : parser.value(dataDir);
    log.Open(QDir(dataFolder).filePath(LogFile::kFileName), parser.isSet(verbose));
    if (parser.isSet(tour))
        return Tour::Run(parser.value(tour), parser.value(content), parser.value(dataDir));

    ApplicationOptions options;
    options.dataDir = parser.value(dataDir);
    options.contentPath = parser.value(content);
    Application app(options);
    try {
        app.Load();
        // The whole skin, every part made and wired, as a check that nothing is missing.
        if (parser.isSet(selfTest))
            app.Parts().MakeAll();
    } catch (const std::exception& error) {
        // A full or read-only data folder is said as such, with the folder.
        const QString why = WriteProblem::Words(error, app.Files().PersistentDataPath());
        std::fprintf(stderr, "practice could not start: %s\n", qPrintable(why));
        return 1;
    }

    // The benchmarks time a start up to the first frame it shows.
    if (qEnvironmentVariableIsSet("PRACTICE_REPORT_FIRST_FRAME"))
        QObject::connect(
            app.Window(), &QQuickWindow::frameSwapped, app.Window(),
            [] {
                std::puts("first frame");
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);

    QElapsedTimer clock;
    clock.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    int framesLeft = parser.isSet(selfTest) ? 30 : -1;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        app.Tick(double(clock.restart()) / 1000.0);
        if (app.Loop().QuitRequested() || (framesLeft > 0 && --framesLeft == 0))
            QGuiApplication::quit();
    });
    frames.start(16);
    return QGuiApplication::exec();
}
