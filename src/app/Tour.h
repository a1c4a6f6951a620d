#pragma once

#include <QString>

// A scripted walk through the app, offscreen, saving a screenshot of each step into a folder:
// what a reviewer looks at to see the app without running it.
namespace Tour {
// Results and settings go into `dataDir` (the bundled course's walk there, the tour course's in
// its "tour-course" folder), or into fresh temporary folders when it is empty. Returns the
// process exit code.
int Run(const QString& outputDir, const QString& contentPath, const QString& dataDir);
} // namespace Tour
