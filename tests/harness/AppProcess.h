#pragma once

#include <QProcess>
#include <QStringList>

// The built app as a process of its own, offscreen, as a learner's second start or a start on
// a folder the test prepared would run it.
//
//     QProcess app;
//     StartAppProcess(app, {"--self-test", "--data-dir", folder});
//     app.waitForFinished(60000);
inline void StartAppProcess(QProcess& process, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    // Says "first frame" on standard output once the window is drawn.
    environment.insert("PRACTICE_REPORT_FIRST_FRAME", "1");
    process.setProcessEnvironment(environment);
    process.start(PRACTICE_APP_BINARY, arguments);
}
