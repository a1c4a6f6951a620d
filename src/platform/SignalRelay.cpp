/*
 * Runs the stored callback and logs the text of a std::exception it throws.
 */
#include "SignalRelay.h"

#include "DebugLog.h"

void SignalRelay::Fire()
{
    try {
        callback_();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Error: %1").arg(QString::fromUtf8(error.what())));
    }
}
