#pragma once

#include "Notifier.h"

// The desktop has no notification service that outlives the app: reminders are only logged.
class LoggingNotifier : public Notifier
{
public:
    void CancelAll() override {}
    void Schedule(int delaySeconds, const QString& title, const QString& text,
                  const Rgba& iconColor) override;
};
