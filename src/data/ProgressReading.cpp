/*
 * Reads and judges a progress file on a worker thread while the owner polls it. The constructor
 * starts Run, which loads the file, checks its answers against the course, plans the merge and
 * leaves one outcome. Progress, the stop request and completion cross threads as atomics; the
 * outcome itself is plain data, handed over by the done flag, so it must be taken only after that
 * flag is seen.
 */
#include "ProgressReading.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <utility>

namespace {
// Thrown through the reader when the reading is dropped.
struct Stopped
{
};
} // namespace

ProgressReading::ProgressReading(QString path, UserTables here, QHash<int, int> optionColumns,
                                 QDateTime now)
    : path_(std::move(path)), here_(std::move(here)), optionColumns_(std::move(optionColumns)),
      now_(std::move(now)), thread_([this] { Run(); })
{
}

ProgressReading::~ProgressReading()
{
    // The flag is looked at only in the reader's progress callback, so the join may wait for the
    // next callback, or for the checks and the merge once loading is over.
    stop_ = true;
    thread_.join();
}

float ProgressReading::Fraction() const
{
    const qint64 total = bytesTotal_;
    // Before the size is known, or when the path is no regular file, the total is 0 and so is the
    // result. With 50 of 200 bytes read it is 0.25.
    return total > 0 ? std::min(1.f, float(bytesRead_) / float(total)) : 0.f;
}

ProgressReading::Outcome ProgressReading::Take()
{
    // Moves the outcome out, so call it once.
    return std::move(*outcome_);
}

void ProgressReading::Run()
{
    const QFileInfo info(path_);
    if (info.isFile())
        bytesTotal_ = info.size();
    try {
        std::variant<ProgressFile, ProgressFile::Refused> read =
            ProgressFile::Load(path_, [this](qint64 bytes) {
                if (stop_)
                    throw Stopped{};
                bytesRead_ = bytes;
            });
        if (auto* refused = std::get_if<ProgressFile::Refused>(&read)) {
            outcome_ = std::move(*refused);
        } else if (const auto impossible = CheckOptions(std::get<ProgressFile>(read))) {
            outcome_ = *impossible;
        } else {
            ProgressFile& file = std::get<ProgressFile>(read);
            ProgressMerge merge = ProgressMerge::Plan(here_, file.tables, now_);
            // Worked out again, against the tables as they are then, once the learner agrees.
            merge.answers = {};
            outcome_ = Read{std::move(file), std::move(merge)};
        }
    } catch (const Stopped&) {
        outcome_ = ProgressFile::Refused{ProgressFile::Refusal::Unreadable,
                                         QStringLiteral("the reading was stopped")};
    } catch (const std::exception& error) {
        outcome_ = ProgressFile::Refused{ProgressFile::Refusal::Unreadable,
                                         QString::fromUtf8(error.what())};
    }
    // Set last, after every branch has filled the outcome: whoever sees true also sees the
    // finished outcome.
    done_ = true;
}

std::optional<ProgressFile::Refused> ProgressReading::CheckOptions(const ProgressFile& file) const
{
    for (const Table_Answer_UserDB& answer : file.tables.answers) {
        // An exercise the course no longer has cannot be checked; its answer counts nowhere.
        const auto columns = optionColumns_.constFind(answer.ExerciseID);
        // Bit n - 1 stands for option n: with columns 7, option 3 tests 4 and passes, while option
        // 4 tests 8 and is refused.
        if (columns != optionColumns_.cend() && !(*columns & (1 << (answer.AnswerOption - 1))))
            return ProgressFile::Refused{
                ProgressFile::Refusal::Impossible,
                QStringLiteral("the answer %1 chose option %2, which exercise %3 does not have")
                    .arg(answer.AnswerID)
                    .arg(answer.AnswerOption)
                    .arg(answer.ExerciseID)};
    }
    return std::nullopt;
}
