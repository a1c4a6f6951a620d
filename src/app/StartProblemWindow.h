#pragma once

#include "StartFailure.h"
#include "platform/View.h"

#include <memory>

class AppFiles;
class Device;
class QQmlApplicationEngine;
class QQuickWindow;

// The small window a start that failed shows in place of the app: the failure's words in the
// interface language (the one the learner chose, else the device's, else English) and a button
// that closes it. The texts come from the package's language pack; nothing of the data folder
// is written, so a folder another start holds stays as that start left it.
//
//     StartProblemWindow window(StartFailure::InUse(folder), PackageAppFiles(folder), device);
//     QGuiApplication::exec();   // until the learner closes it
class StartProblemWindow
{
public:
    StartProblemWindow(const StartFailure& failure, const AppFiles& files, const Device& device);
    ~StartProblemWindow();

    // Null when the window could not be loaded; the failure was told on standard error anyway.
    QQuickWindow* Window() const;
    View Root() const;

private:
    std::unique_ptr<QQmlApplicationEngine> engine_;
};
