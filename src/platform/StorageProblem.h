#pragma once

#include <QString>

// Why a file of the data folder could not be written, told so that the learner can act on it:
// a full disk and a read-only folder are the two a learner can mend. Every failed write of a
// database, the settings or a copy comes here with what the system said (an errno value, 0 when
// none is known); the folder's own state decides when the error alone does not.
//
//     StorageProblem::Kind kind = StorageProblem::Of(ENOSPC, folder);   // Full
//     std::fprintf(stderr, "%s\n", qPrintable(StorageProblem::Words(kind, folder)));
class StorageProblem
{
public:
    enum class Kind
    {
        Unknown,
        Full,
        ReadOnly
    };

    static Kind Of(int systemError, const QString& folder);
    // "The data folder /x is full." — for standard error, where no text pack may be read yet.
    // Empty for Unknown.
    static QString Words(Kind kind, const QString& folder);
};
