/*
 * Drives the running app from code: it ticks frames, finds views, taps, types, points and takes
 * screenshots. Virtual time moves only in Frames, on which Advance and AdvanceUntil are built; the
 * input methods deliver events without ticking. A missing view, or a hidden one for Tap and Hover,
 * throws instead of being skipped.
 */
#include "AppDriver.h"

#include "SkinParts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <stdexcept>

void AppDriver::ProcessEvents()
{
    // processEvents alone can leave objects waiting after deleteLater when no event loop is
    // running, so their deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void AppDriver::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        app_.Tick(kFrame);
        ProcessEvents();
    }
}

void AppDriver::Advance(double seconds)
{
    // Rounds to the nearest whole frame: a time worth 2.6 frames runs 3, one worth 0.4 runs none.
    Frames(int(seconds / kFrame + 0.5));
}

bool AppDriver::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds)
{
    for (int frame = 0; frame < int(maxSeconds / kFrame); ++frame) {
        if (condition())
            return true;
        Frames(1);
    }
    // Looks once more after the last frame, which may have fulfilled the condition; with no time
    // allowed this is the sole check.
    return condition();
}

View AppDriver::Find(const QString& name) const
{
    // What holds it may not be made yet: a driver reaches every view the skin has.
    const View view = app_.Parts().FindMaking(name);
    if (view.IsNull())
        throw std::runtime_error(("no view named " + name).toStdString());
    return view;
}

void AppDriver::Tap(const View& view)
{
    View target = view;
    if (!target.IsShownOnScreen())
        throw std::runtime_error(("cannot tap the hidden view " + target.Name()).toStdString());
    target.Tap();
    ProcessEvents();
}

void AppDriver::Type(const QString& name, const QString& text)
{
    Find(name).TypeText(text);
    ProcessEvents();
}

void AppDriver::Hover(const View& view, double realSeconds)
{
    const auto* item = qobject_cast<const QQuickItem*>(view.Object());
    if (!item || !view.IsShownOnScreen())
        throw std::runtime_error(("cannot point at the hidden view " + view.Name()).toStdString());
    // The window expects scene coordinates, so the item's centre is mapped from its own.
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(app_.Window(), &move);
    // Events only, no frames: virtual time stands still while the pointer rests.
    QElapsedTimer resting;
    resting.start();
    // Real time has to pass here, in steps of about 5 ms, so that timers running on the wall clock
    // can fire.
    while (resting.elapsed() < qint64(realSeconds * 1000)) {
        ProcessEvents();
        QThread::msleep(5);
    }
}

bool AppDriver::SaveScreenshot(const QString& path, int width)
{
    // Delivers pending events first, so the grabbed picture includes their effects.
    ProcessEvents();
    const QImage shot = app_.Window()->grabWindow();
    // The height follows the width in proportion; a width of 0 or less keeps the grabbed size.
    return (width > 0 ? shot.scaledToWidth(width, Qt::SmoothTransformation) : shot).save(path);
}
