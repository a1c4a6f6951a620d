#include "AppHarness.h"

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

void AppHarness::PressBack()
{
    // Through the window system, as the Escape key arrives in the running app.
    QTest::keyClick(app_->Window(), Qt::Key_Escape);
    AppDriver::ProcessEvents();
}
