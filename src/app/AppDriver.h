#pragma once

#include "Application.h"

#include <functional>

// Drives a loaded application the way a person would, in virtual time: fixed 1/60 s frames,
// taps on controls found by name, typing into fields, screenshots. The test harness and the
// guided tour both use it.
class AppDriver
{
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit AppDriver(Application& app) : app_(app) {}

    void Frames(int count);
    void Advance(double seconds);
    // Runs frames until the condition holds; false after maxSeconds of virtual time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition,
                                    double maxSeconds = 10.0);

    // Throws when the skin has no view of that name.
    View Find(const QString& name) const;
    // Taps a visible control; tapping a hidden one is an error, as no finger can reach it.
    void Tap(const View& view);
    void Tap(const QString& name) { Tap(Find(name)); }
    void Type(const QString& name, const QString& text);
    // A pointer comes to rest on the middle of the view, and stays for `realSeconds` of
    // wall-clock time: the skin's tips wait for a rest in real time.
    void Hover(const View& view, double realSeconds);
    // The window as drawn, scaled to `width` pixels wide when that is given.
    bool SaveScreenshot(const QString& path, int width = 0);

    static void ProcessEvents();

private:
    Application& app_;
};
