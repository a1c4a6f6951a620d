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
    bool SaveScreenshot(const QString& path);

    static void ProcessEvents();

private:
    Application& app_;
};
