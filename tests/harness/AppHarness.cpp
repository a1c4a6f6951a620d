#include "AppHarness.h"

#include "platform/FrameLoop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <stdexcept>

AppHarness::AppHarness(std::shared_ptr<FixtureCourse> course) : course_(std::move(course))
{
    previousSink_ = DebugLog::SetSink([this](const QString& line) { log_ << line; });
}

AppHarness::~AppHarness()
{
    Shutdown();
    DebugLog::SetSink(previousSink_);
}

void AppHarness::Boot()
{
    Shutdown();
    ApplicationOptions options;
    options.dataDir = dataDir_.path();
    options.contentPath = course_ ? course_->DatabasePath() : QString();
    options.device = &device_;
    app_ = std::make_unique<Application>(options);
    app_->Load();
    ProcessEvents();
}

void AppHarness::Shutdown()
{
    app_.reset();
    ProcessEvents();
}

void AppHarness::ProcessEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void AppHarness::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        app_->Tick(kFrame);
        ProcessEvents();
    }
}

void AppHarness::Advance(double seconds)
{
    Frames(int(seconds / kFrame + 0.5));
}

bool AppHarness::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds)
{
    for (int frame = 0; frame < int(maxSeconds / kFrame); ++frame) {
        if (condition())
            return true;
        Frames(1);
    }
    return condition();
}

View AppHarness::Find(const QString& name) const
{
    const View view = app_->Root().FindChild(name);
    if (view.IsNull())
        throw std::runtime_error(("no view named " + name).toStdString());
    return view;
}

void AppHarness::Tap(const QString& name)
{
    View view = Find(name);
    if (!view.IsActive())
        throw std::runtime_error(("cannot tap the hidden view " + name).toStdString());
    view.Tap();
    ProcessEvents();
}

void AppHarness::PressBack()
{
    // Through the window system, as the Escape key arrives in the running app.
    QTest::keyClick(app_->Window(), Qt::Key_Escape);
    ProcessEvents();
}

bool AppHarness::SaveScreenshot(const QString& path)
{
    ProcessEvents();
    return app_->Window()->grabWindow().save(path);
}
