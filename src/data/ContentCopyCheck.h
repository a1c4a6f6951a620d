#pragma once

#include <QString>
#include <atomic>
#include <thread>

// The full check of a course copied at this start (DataService::CheckContentCopy) on a thread of
// its own, so the first frames are not held up by a walk of every row of a large course.
//
//     check_.emplace(*path);
//     while (!check_->Done()) co_await FrameLoop::NextFrame();
//     if (!check_->Problem().isEmpty()) ... // the next start copies it again
//
// Dropping it mid-check stops the thread and waits for it; the copy then stays unverified.
class ContentCopyCheck
{
public:
    explicit ContentCopyCheck(QString path);
    ~ContentCopyCheck();
    ContentCopyCheck(const ContentCopyCheck&) = delete;
    ContentCopyCheck& operator=(const ContentCopyCheck&) = delete;

    bool Done() const { return done_; }
    // Why the copy cannot be used, once Done; empty when it is sound.
    QString Problem() const { return done_ ? problem_ : QString(); }

private:
    const QString path_;
    QString problem_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    // Last: the thread starts once everything it touches exists.
    std::thread thread_;
};
