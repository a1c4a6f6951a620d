#pragma once

#include "FixedDevice.h"
#include "FixtureCourse.h"
#include "RecordingAudio.h"
#include "RecordingLauncher.h"
#include "app/AppDriver.h"
#include "app/Application.h"
#include "platform/AnsweringFileChooser.h"
#include "platform/DebugLog.h"
#include "shell/SearchField.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Boots the real application offscreen — real skin, real wiring, real databases — in a
// temporary data folder on a fixture course, and drives it in virtual time.
//
//     AppHarness app;                     // the "basic" fixture course
//     app.Boot();
//     app.Tap(app.Find("wrapButtonLevel").Child(0));
//     app.Advance(0.5);
//     EXPECT_EQ(app.Text("txtName_Header"), "First level");
class AppHarness
{
public:
    explicit AppHarness(
        std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic"));
    ~AppHarness();

    // Creates and starts the app; a second call restarts it on the same data folder.
    void Boot();
    void Shutdown();
    // Package assets read from other files for the next Boot (e.g. "language.xml").
    void OverrideAsset(const QString& name, const QString& path) { overrides_.insert(name, path); }

    void Frames(int count) { Driver().Frames(count); }
    void Advance(double seconds) { Driver().Advance(seconds); }
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition,
                                    double maxSeconds = 10.0)
    {
        return Driver().AdvanceUntil(condition, maxSeconds);
    }
    // For answers from another thread or process: frames run until the condition holds or
    // `realSeconds` of wall-clock time have passed.
    [[nodiscard]] bool AwaitReal(const std::function<bool()>& condition, double realSeconds = 10.0);
    View Find(const QString& name) const { return driver_->Find(name); }
    void Tap(const QString& name) { Driver().Tap(name); }
    void Tap(const View& view) { Driver().Tap(view); }
    // A finger at (x, y) of the view, in its own canvas units, through the window: whatever lies
    // on top at that point gets the tap, as on a phone.
    void TapAt(const View& view, float x, float y);
    // Types the whole text at once, then pauses as a person does, long enough for a search.
    void Type(const QString& name, const QString& text)
    {
        Driver().Type(name, text);
        Advance(SearchField::kTypingPause + 1.0 / 60);
    }
    // A pointer rests on the view for `realSeconds` of wall-clock time (AppDriver::Hover).
    void Hover(const View& view, double realSeconds) { Driver().Hover(view, realSeconds); }
    void PressBack();
    QString Text(const QString& name) const { return Find(name).Text(); }
    bool IsActive(const QString& name) const { return Find(name).IsActive(); }
    // One line per item of the named list, in order, as `describe` tells it.
    QStringList Rows(const QString& list, const std::function<QString(const View&)>& describe) const
    {
        QStringList rows;
        const View container = Find(list);
        for (int i = 0; i < container.ChildCount(); ++i)
            rows << describe(container.Child(i));
        return rows;
    }
    // The items named `name` that the skin has made and shows, whatever the logic's rows: a
    // list makes items only for the rows in view.
    QList<View> MadeItems(const QString& name) const;
    bool SaveScreenshot(const QString& path) { return Driver().SaveScreenshot(path); }

    Application& App() { return *app_; }
    FixedDevice& Device() { return device_; }
    RecordingAudio& Audio() { return audio_; }
    RecordingLauncher& Launcher() { return launcher_; }
    RecordingNotifier& Notifier() { return notifier_; }
    // Answers the app's questions for a file; the skin's dialog is not shown.
    AnsweringFileChooser& FileChooser() { return fileChooser_; }
    // From the next Boot on, the skin's own file dialog asks instead.
    void UseSkinFileChooser() { skinFileChooser_ = true; }
    // From the next Boot on, the sounds play through the system's audio, as in the app.
    void UseSystemAudio() { systemAudio_ = true; }
    QString DataDir() const { return dataDir_.path(); }
    QString DataFile(const QString& name) const { return dataDir_.filePath(name); }
    const QStringList& Log() const { return log_; }
    int LogCount(const QString& line) const { return int(log_.count(line)); }
    void ClearLog() { log_.clear(); }

private:
    AppDriver& Driver() { return *driver_; }

    std::shared_ptr<FixtureCourse> course_;
    QTemporaryDir dataDir_;
    FixedDevice device_;
    RecordingAudio audio_;
    RecordingLauncher launcher_;
    RecordingNotifier notifier_;
    AnsweringFileChooser fileChooser_;
    bool skinFileChooser_ = false;
    bool systemAudio_ = false;
    QMap<QString, QString> overrides_;
    QStringList log_;
    QStringList skinErrors_;
    AppHarness* outer_ = nullptr;
    DebugLog::Sink previousSink_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<AppDriver> driver_;
};
