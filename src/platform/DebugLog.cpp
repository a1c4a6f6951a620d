/*
 * Sends each line to the installed sink, or to standard error without one.
 */
#include "DebugLog.h"

#include <cstdio>

namespace {
DebugLog::Sink& CurrentSink()
{
    // Built at first use, so code running before main can log.
    static DebugLog::Sink sink;
    return sink;
}
} // namespace

void DebugLog::Write(const QString& line)
{
    if (CurrentSink()) {
        CurrentSink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

DebugLog::Sink DebugLog::SetSink(Sink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}
