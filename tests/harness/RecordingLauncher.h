#pragma once

#include "platform/Launcher.h"
#include "platform/Notifier.h"

#include <QList>
#include <QStringList>

// Records the addresses opened and the texts shared.
class RecordingLauncher : public Launcher
{
public:
    QStringList opened;
    QStringList shared;
    void OpenUrl(const QString& url) override { opened << url; }
    void ShareText(const QString& text) override { shared << text; }
};

// Records the reminders scheduled.
class RecordingNotifier : public Notifier
{
public:
    struct Reminder
    {
        int delaySeconds;
        QString title;
        QString text;
    };
    int cancelled = 0;
    QList<Reminder> scheduled;
    void CancelAll() override
    {
        ++cancelled;
        scheduled.clear();
    }
    void Schedule(int delaySeconds, const QString& title, const QString& text, const Rgba&) override
    {
        scheduled.append({delaySeconds, title, text});
    }
};
