#pragma once

#include "DebugLog.h"

#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Where the log goes while the app runs: the app's own lines (DebugLog) and Qt's messages, one
// line each, into a file of the data folder, so a normal start prints nothing a learner must
// read; with `echo` (--verbose) the console gets every line too. Lines that come before the file
// is open wait for it, so the messages of the application's own construction are kept as well.
//
//     LogFile log;                                    // before the QGuiApplication
//     QGuiApplication app(argc, argv);
//     log.Open(dataFolder + "/practice.log", verbose);
//
// One lives at a time; it puts back the sink and message handler it replaced when it goes.
class LogFile
{
public:
    static constexpr QLatin1String kFileName{"practice.log"};

    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Starts the file at `path`; the previous start's log stays beside it as `path`.1. A file
    // that cannot be written sends the lines to the console instead: they are not lost.
    void Open(const QString& path, bool echo);

private:
    static void HandleMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& message);
    void Write(const QString& line);
    void WriteOut(const QString& line);

    // Qt's messages may come from any thread.
    QMutex mutex_;
    QFile file_;
    bool open_ = false;
    bool echo_ = false;
    QStringList waiting_;
    DebugLog::Sink previousSink_;
    QtMessageHandler previousHandler_ = nullptr;
};
