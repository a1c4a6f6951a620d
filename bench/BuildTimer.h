#pragma once

#include "Samples.h"

#include <QString>
#include <functional>

class AppHarness;

// What a learner waits through between a tap (or a key) and the list it shows: wall-clock time
// of the work, the frames it took, the frames the loading spinner was up, the longest frame.
// A frame is one tick of the app's frame loop, its events, and the window rendered, so rows
// a view creates as they come into sight are paid for in the frame that shows them.
struct Build
{
    double ms = 0.0;
    int frames = 0;
    int spinnerFrames = 0;
    double longestFrameMs = 0.0;
};

// Builds of one list, repeated.
struct BuildSeries
{
    Samples ms;
    Samples frames;
    Samples spinnerFrames;
    Samples longestFrameMs;

    void Add(const Build& build);
    QString Details() const;
};

namespace BuildTimer {
// Runs `action` in a frame, then frames until `done` holds; throws after `maxFrames`.
Build Measure(AppHarness& app, const std::function<void()>& action,
              const std::function<bool()>& done, int maxFrames = 3600);
// One frame, rendered.
void Frame(AppHarness& app);
// Frames until `done` holds (a list opened on the way to the one measured); throws if never.
void FramesUntil(AppHarness& app, const std::function<bool()>& done, int maxFrames = 3600);
// The view is there and shown; a view the skin has not created yet is not.
bool Shown(const AppHarness& app, const QString& name);
// The named screen shows and the loading spinner does not.
bool Settled(const AppHarness& app, const QString& screen);
} // namespace BuildTimer
