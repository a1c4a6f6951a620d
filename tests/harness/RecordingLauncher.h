#pragma once

#include "platform/Launcher.h"
#include "platform/Notifier.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Records every address handed over to open and every text shared. Like the desktop, it opens
// no empty or invalid address, nor any when `opens` is false (no app takes it), and it shares
// where `sharesTo` says.
class RecordingLauncher : public Launcher
{
public:
    QStringList opened;
    QStringList shared;
    Shared sharesTo = Shared::Clipboard;
    bool opens = true;
    bool OpenUrl(const QString& url) override
    {
        opened << url;
        return opens && QUrl(url).isValid();
    }
    Shared ShareText(const QString& text) override
    {
        shared << text;
        return sharesTo;
    }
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
