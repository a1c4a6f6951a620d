#include "LogFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {
LogFile* current = nullptr;
} // namespace

LogFile::LogFile()
{
    current = this;
    previousSink_ = DebugLog::SetSink([this](const QString& line) { Write(line); });
    previousHandler_ = qInstallMessageHandler(&LogFile::HandleMessage);
}

LogFile::~LogFile()
{
    // Lines of a run that ended before it knew its data folder.
    for (const QString& line : std::as_const(waiting_))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    qInstallMessageHandler(previousHandler_);
    DebugLog::SetSink(std::move(previousSink_));
    current = nullptr;
}

void LogFile::Open(const QString& path, bool echo)
{
    const QMutexLocker lock(&mutex_);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString previous = path + QStringLiteral(".1");
    if (QFile::exists(path)) {
        QFile::remove(previous);
        QFile::rename(path, previous);
    }
    file_.setFileName(path);
    const bool written = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    echo_ = echo || !written;
    open_ = true;
    for (const QString& line : std::exchange(waiting_, {}))
        WriteOut(line);
}

void LogFile::HandleMessage(QtMsgType type, const QMessageLogContext& context,
                            const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    if (current)
        current->Write(line);
    // Qt stops the app after a fatal message: its reason belongs on the console.
    if (type == QtFatalMsg && (!current || !current->echo_))
        std::fprintf(stderr, "%s\n", qPrintable(line));
}

void LogFile::Write(const QString& line)
{
    const QMutexLocker lock(&mutex_);
    if (!open_) {
        waiting_ << line;
        return;
    }
    WriteOut(line);
}

void LogFile::WriteOut(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    if (file_.isOpen()) {
        file_.write(bytes);
        // Each line reaches the disk as it is written: a crash keeps what led to it.
        file_.flush();
    }
    if (echo_) {
        std::fputs(bytes.constData(), stderr);
        std::fflush(stderr);
    }
}
