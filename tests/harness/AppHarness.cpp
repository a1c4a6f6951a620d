/*
 * Runs the application for a test and feeds it input through its window. The app and its driver
 * exist only between Boot and Shutdown, so input and lookups need a Boot first. Harnesses may
 * nest: the globals point at the innermost one and each remembers its outer one, so they must be
 * destroyed in reverse order of construction.
 */
#include "AppHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The harness whose skin is running; script errors of the skin are its test's failures.
AppHarness* current = nullptr;
QtMessageHandler previousHandler = nullptr;
QStringList* skinErrors = nullptr;

void RecordSkinError(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (skinErrors && type >= QtWarningMsg &&
        message.startsWith(QLatin1String(PRACTICE_QML_IMPORT_PATH "/Practice/")))
        *skinErrors << message;
    // Recorded or not, the message goes on to the handler that was there before.
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

AppHarness::AppHarness(std::shared_ptr<FixtureCourse> course) : course_(std::move(course))
{
    previousSink_ = DebugLog::SetSink([this](const QString& line) { log_ << line; });
    outer_ = current;
    current = this;
    skinErrors = &skinErrors_;
    // Only the outermost harness installs the handler; a nested one would save RecordSkinError as
    // its own predecessor, and the handler would call itself without end.
    if (!outer_)
        previousHandler = qInstallMessageHandler(RecordSkinError);
}

AppHarness::~AppHarness()
{
    // The app goes first, while the log sink and error list are still in place to catch what it
    // reports on closing.
    Shutdown();
    DebugLog::SetSink(previousSink_);
    current = outer_;
    skinErrors = outer_ ? &outer_->skinErrors_ : nullptr;
    if (!outer_)
        qInstallMessageHandler(previousHandler);
    EXPECT_TRUE(skinErrors_.isEmpty()) << "The skin reported errors:\n"
                                       << skinErrors_.join(QLatin1Char('\n')).toStdString();
}

void AppHarness::Boot()
{
    Shutdown();
    ApplicationOptions options;
    options.dataDir = dataDir_.path();
    options.contentPath = course_ ? course_->DatabasePath() : QString();
    options.device = &device_;
    options.audio = systemAudio_ ? nullptr : &audio_;
    options.launcher = &launcher_;
    options.notifier = &notifier_;
    options.fileChooser = skinFileChooser_ ? nullptr : &fileChooser_;
    options.assetOverrides = overrides_;
    app_ = std::make_unique<Application>(options);
    driver_ = std::make_unique<AppDriver>(*app_);
    app_->Load();
    AppDriver::ProcessEvents();
}

void AppHarness::Shutdown()
{
    // The driver was built on a reference to the app, so it goes first.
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
    // Asks once more, so an answer that came in the last round counts even when time is up; the
    // condition must therefore bear repeated calls.
    return condition();
}

void AppHarness::TapAt(const View& view, float x, float y)
{
    const auto* item = qobject_cast<const QQuickItem*>(view.Object());
    if (!item || !view.IsShownOnScreen())
        throw std::runtime_error(("cannot tap the hidden view " + view.Name()).toStdString());
    const QPoint point = item->mapToScene(QPointF(x, y)).toPoint();
    QTest::mouseClick(app_->Window(), Qt::LeftButton, {}, point);
    AppDriver::ProcessEvents();
}

QList<View> AppHarness::MadeItems(const QString& name) const
{
    QList<View> made;
    // A std::function, because the lambda calls itself by name.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == name && item->isVisible())
            made << View(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(app_->Window()->contentItem());
    return made;
}

void AppHarness::PressBack()
{
    // Through the window system, as the Escape key arrives in the running app.
    QTest::keyClick(app_->Window(), Qt::Key_Escape);
    AppDriver::ProcessEvents();
}
