#pragma once

#include "Rgba.h"

#include <QString>

// Local notifications of the app, shown by the system at their time even when the app is closed.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void CancelAll() = 0;
    virtual void Schedule(int delaySeconds, const QString& title, const QString& text,
                          const Rgba& iconColor) = 0;
};
