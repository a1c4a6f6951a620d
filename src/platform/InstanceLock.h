#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// One running app per data folder. The first start takes a lock file in the folder before
// anything there is opened, and listens on a local socket named after the folder; a later start
// finds the lock held, asks the first to bring its window forward and goes without touching the
// folder. A lock left by a process that died is taken over (the lock file names its process).
//
//     InstanceLock lock(folder);
//     switch (lock.Take()) {
//     case InstanceLock::Claim::Taken: lock.OnRaise([window] { window->raise(); }); break;
//     case InstanceLock::Claim::Raised: return 0;   // the first start's window came forward
//     case InstanceLock::Claim::Unanswered: …       // held by a start that does not answer
//     case InstanceLock::Claim::Unlockable: …       // a folder that takes no file: go on
//     }
class InstanceLock
{
public:
    enum class Claim
    {
        Taken,
        Raised,
        Unanswered,
        Unlockable
    };

    explicit InstanceLock(QString folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Claim Take();
    // Why the folder took no lock, after Take() said Unlockable.
    QString Why() const { return why_; }
    // Runs `raise` on the frame loop's thread whenever a later start asks; it is answered at
    // once, and a start that asks before this is set is answered too (its window is on its way).
    void OnRaise(std::function<void()> raise);

private:
    bool AskHolderToRaise() const;
    void Listen();

    QString folder_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
    QString why_;
};
