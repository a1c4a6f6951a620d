#pragma once

#include "platform/StorageProblem.h"

#include <QString>
#include <exception>

// What a failed database write or copy tells of the data folder `folder`: SQLite's own codes
// first (a full disk, a read-only file), then the folder itself for the codes that say only
// "disk I/O error" or "unable to open database file". Errors of anything else are Unknown.
class WriteProblem
{
public:
    static StorageProblem::Kind Of(const std::exception& error, const QString& folder);
    // The learner's words when the kind is known, the error's own text otherwise.
    static QString Words(const std::exception& error, const QString& folder);
};
