#include "AppHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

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
    options.audio = &audio_;
    options.launcher = &launcher_;
    options.notifier = &notifier_;
    options.assetOverrides = overrides_;
    app_ = std::make_unique<Application>(options);
    driver_ = std::make_unique<AppDriver>(*app_);
    app_->Load();
    AppDriver::ProcessEvents();
}

void AppHarness::Shutdown()
{
    driver_.reset();
    app_.reset();
    AppDriver::ProcessEvents();
}

bool AppHarness::AwaitReal(const std::function<bool()>& condition, double realSeconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < qint64(realSeconds * 1000)) {
        Frames(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return condition();
}

void AppHarness::PressBack()
{
    // Through the window system, as the Escape key arrives in the running app.
    QTest::keyClick(app_->Window(), Qt::Key_Escape);
    AppDriver::ProcessEvents();
}
