#include "Application.h"
#include "platform/FrameLoop.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice"));
    QGuiApplication::setOrganizationName(QStringLiteral("practice"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PRACTICE_VERSION));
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
    parser.addOptions({dataDir, content, selfTest});
    parser.process(qtApp);

    Application app({parser.value(dataDir), parser.value(content)});
    try {
        app.Load();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "practice could not start: %s\n", error.what());
        return 1;
    }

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
