#pragma once

#include <QString>
#include <functional>

// The debug log: one line per message. The app writes to standard error; tests install a sink
// to read what was logged.
class DebugLog
{
public:
    using Sink = std::function<void(const QString&)>;
    static void Write(const QString& line);
    // Replaces the sink; returns the previous one. An empty sink restores standard error.
    static Sink SetSink(Sink sink);
};
