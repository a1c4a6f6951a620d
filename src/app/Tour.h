#pragma once

#include <QString>

// A scripted walk through the app, offscreen, saving a screenshot of each step into a folder:
// what a reviewer looks at to see the app without running it.
namespace Tour {
// Returns the process exit code.
int Run(const QString& outputDir, const QString& contentPath);
} // namespace Tour
