#pragma once

#include "ProgressFile.h"
#include "ProgressMerge.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <atomic>
#include <optional>
#include <thread>
#include <variant>

// Reads a progress file and works out what importing it would change on a thread of its own,
// so that the frame loop goes on drawing while a large file is read, and can tell how far it
// is. Beside what ProgressFile refuses, an answer with an option its exercise lacks in the
// course refuses the file.
//
//     reading_.emplace(path, here, data.GetDataOptionColumnsOfEveryExercise(), now);
//     while (!reading_->Done()) { label.SetText(...reading_->Fraction()...); co_await ...; }
//     ProgressReading::Outcome outcome = reading_->Take();
//
// Dropping it mid-read stops the thread and waits for it.
class ProgressReading
{
public:
    struct Read
    {
        ProgressFile file;
        // What the import would change, counted against `here`; its rows are not kept.
        ProgressMerge merge;
    };
    using Outcome = std::variant<Read, ProgressFile::Refused>;

    // `optionColumns`: GetDataOptionColumnsOfEveryExercise of the course.
    ProgressReading(QString path, UserTables here, QHash<int, int> optionColumns, QDateTime now);
    ~ProgressReading();
    ProgressReading(const ProgressReading&) = delete;
    ProgressReading& operator=(const ProgressReading&) = delete;

    bool Done() const { return done_; }
    // How much of the file is read, from 0 to 1.
    float Fraction() const;
    // The outcome, once Done.
    Outcome Take();

private:
    void Run();
    std::optional<ProgressFile::Refused> CheckOptions(const ProgressFile& file) const;

    const QString path_;
    const UserTables here_;
    const QHash<int, int> optionColumns_;
    const QDateTime now_;
    std::atomic<qint64> bytesRead_{0};
    std::atomic<qint64> bytesTotal_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::optional<Outcome> outcome_;
    // Last: the thread starts once everything it reads exists.
    std::thread thread_;
};
