#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>

// The baseline of the start-up benchmarks. It starts the way the app does (same style, same
// frame timer, the same first-frame report and the same "--self-test": 30 frames, then exit),
// so the two differ only in what they load.
int main(int argc, char* argv[])
{
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice-bench-anchor"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/BenchAnchor/anchor/Main.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) {
        std::fputs("the anchor's scene did not load\n", stderr);
        return 1;
    }
    if (qEnvironmentVariableIsSet("PRACTICE_REPORT_FIRST_FRAME"))
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                std::puts("first frame");
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);

    const bool selfTest = argc > 1 && std::strcmp(argv[1], "--self-test") == 0;
    int framesLeft = selfTest ? 30 : -1;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        if (framesLeft > 0 && --framesLeft == 0)
            QGuiApplication::quit();
    });
    frames.start(16);
    return QGuiApplication::exec();
}
