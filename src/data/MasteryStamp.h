#pragma once

#include <cstdint>

// Which state of the learner's mastery rows a reader saw: the writes of this run's connection
// (DatabaseConnection::MasteryRevision) and the commits of any other (SQLite's data_version).
struct MasteryStamp
{
    std::uint64_t revision = 0;
    std::int64_t dataVersion = 0;

    bool operator==(const MasteryStamp&) const = default;
};
