/*
 * Turns one answer into the memory row that follows it, counting the days since the last review
 * and leaving the arithmetic to MemoryModel.
 */
#include "MemoryAfterAnswer.h"

#include <QDate>
#include <algorithm>

namespace {
// Only the date part counts: 2026-03-14T23:50 and 2026-03-15T00:10 are one day apart, though
// twenty minutes lie between.
QDate DayOf(const QString& moment)
{
    return QDate::fromString(moment.left(10), Qt::ISODate);
}
} // namespace

Table_Memory_UserDB MemoryAfterAnswer(const std::optional<Table_Memory_UserDB>& before,
                                      const Table_Answer_UserDB& answer, const MemoryModel& memory)
{
    const QDate day = DayOf(answer.AnswerMoment);
    std::optional<MemoryModel::State> state;
    int elapsed = 0;
    if (before) {
        state = MemoryModel::State{before->MemoryStability, before->MemoryDifficulty};
        const QDate last = DayOf(before->MemoryLastReview);
        if (last.isValid() && day.isValid())
            elapsed = std::max(0, int(last.daysTo(day)));
    }
    const MemoryModel::State after = memory.Next(state, answer.AnswerRight, elapsed);
    // Takes the state before the answer, as Next does; passing `after` would count the answer
    // twice.
    const int interval = memory.IntervalDays(state, answer.AnswerRight, elapsed);
    return {answer.ExerciseID, after.stability, after.difficulty, answer.AnswerMoment,
            day.addDays(interval).toString(Qt::ISODate)};
}
