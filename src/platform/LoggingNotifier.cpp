/*
 * Turns a reminder into one immediate log line; no timer is started.
 */
#include "LoggingNotifier.h"

#include "DebugLog.h"

void LoggingNotifier::Schedule(int delaySeconds, const QString& title, const QString& text,
                               const Rgba& iconColor)
{
    (void)iconColor;
    // Title and text are filled in together, so a "%3" inside the title stays as typed.
    DebugLog::Write(QStringLiteral("Reminder in %1 s: %2 - %3").arg(delaySeconds).arg(title, text));
}
