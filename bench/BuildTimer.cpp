/*
 * Times how long the app takes from an action to the list it leads to, by driving the app's frames
 * by hand. Measure alternates between a rendered frame and a test of the caller's condition and
 * returns one Build; BuildSeries gathers repeated builds and formats their medians. FramesUntil
 * walks the same way without timing, to reach the place where a measurement starts.
 */
#include "BuildTimer.h"

#include "AppHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <algorithm>

namespace {
void Render(AppHarness& app)
{
    // The window draws now rather than when its platform timer next fires.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(app.App().Window(), &request);
}

double Milliseconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}
} // namespace

void BuildSeries::Add(const Build& build)
{
    ms.Add(build.ms);
    frames.Add(build.frames);
    spinnerFrames.Add(build.spinnerFrames);
    longestFrameMs.Add(build.longestFrameMs);
}

QString BuildSeries::Details() const
{
    return QStringLiteral("%1 · %2 · %3")
        .arg(QString::number(frames.Median(), 'f', 0),
             QString::number(spinnerFrames.Median(), 'f', 0),
             longestFrameMs.Format(1, QStringLiteral("ms")));
}

void BuildTimer::Frame(AppHarness& app)
{
    app.Frames(1);
    Render(app);
}

// The action and the render after it are the first frame, so a list that is ready at once counts
// as 1 frame, not 0.
Build BuildTimer::Measure(AppHarness& app, const std::function<void()>& action,
                          const std::function<bool()>& done, int maxFrames)
{
    Build build;
    QElapsedTimer total;
    total.start();
    QElapsedTimer frame;
    frame.start();
    action();
    Render(app);
    for (;;) {
        // Read before the checks below, so looking for the spinner and testing `done` stay out of
        // the frame's time, though not out of the total.
        build.longestFrameMs = std::max(build.longestFrameMs, Milliseconds(frame));
        ++build.frames;
        build.spinnerFrames += Shown(app, QStringLiteral("loadingPopup"));
        if (done())
            break;
        if (build.frames >= maxFrames)
            throw std::runtime_error("the list never showed");
        frame.restart();
        Frame(app);
    }
    build.ms = Milliseconds(total);
    return build;
}

void BuildTimer::FramesUntil(AppHarness& app, const std::function<bool()>& done, int maxFrames)
{
    // The condition is tested first, so no frame is spent when it holds already.
    for (int i = 0; !done(); ++i) {
        if (i >= maxFrames)
            throw std::runtime_error("the app never reached the list to measure");
        Frame(app);
    }
}

bool BuildTimer::Shown(const AppHarness& app, const QString& name)
{
    // Find throws for a view that does not exist, which here simply means it is not shown.
    try {
        return app.Find(name).IsShownOnScreen();
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool BuildTimer::Settled(const AppHarness& app, const QString& screen)
{
    // A screen can be up while the spinner still covers it, so its own visibility is not enough.
    return Shown(app, screen) && !Shown(app, QStringLiteral("loadingPopup"));
}
