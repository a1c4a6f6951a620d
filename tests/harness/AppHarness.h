#pragma once

#include "FixedDevice.h"
#include "FixtureCourse.h"
#include "app/Application.h"
#include "platform/DebugLog.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Boots the real application offscreen — real skin, real wiring, real databases — in a
// temporary data folder on a fixture course, and drives it in virtual time.
//
//     AppHarness app;                     // the "basic" fixture course
//     app.Boot();
//     app.Tap("buttonTestRandom");
//     app.Advance(0.5);
//     EXPECT_EQ(app.Text("txtName_Header"), "Elementary");
class AppHarness
{
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit AppHarness(
        std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic"));
    ~AppHarness();

    // Creates and starts the app; a second call restarts it on the same data folder.
    void Boot();
    void Shutdown();

    void Frames(int count);
    void Advance(double seconds);
    // Runs frames until the condition holds; false after maxSeconds of virtual time.
    bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds = 10.0);

    View Find(const QString& name) const;
    void Tap(const QString& name);
    void PressBack();
    QString Text(const QString& name) const { return Find(name).Text(); }
    bool IsActive(const QString& name) const { return Find(name).IsActive(); }
    bool SaveScreenshot(const QString& path);

    Application& App() { return *app_; }
    FixedDevice& Device() { return device_; }
    QString DataDir() const { return dataDir_.path(); }
    QString DataFile(const QString& name) const { return dataDir_.filePath(name); }
    const QStringList& Log() const { return log_; }
    int LogCount(const QString& line) const { return int(log_.count(line)); }
    void ClearLog() { log_.clear(); }

private:
    void ProcessEvents();

    std::shared_ptr<FixtureCourse> course_;
    QTemporaryDir dataDir_;
    FixedDevice device_;
    QStringList log_;
    DebugLog::Sink previousSink_;
    std::unique_ptr<Application> app_;
};
