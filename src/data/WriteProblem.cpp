/*
 * Turns a caught exception into a system error number, chosen by the exception's own type, and
 * lets StorageProblem judge that number together with the folder; the wording builds on the same
 * judgement.
 */
#include "WriteProblem.h"

#include "DataError.h"

#include <SQLiteCpp/Exception.h>
#include <cerrno>
#include <sqlite3.h>

StorageProblem::Kind WriteProblem::Of(const std::exception& error, const QString& folder)
{
    int systemError = 0;
    if (const auto* sql = dynamic_cast<const SQLite::Exception*>(&error)) {
        // The low byte is the primary code: the extended SQLITE_READONLY_DBMOVED, 1032, becomes 8,
        // SQLITE_READONLY.
        switch (sql->getErrorCode() & 0xff) {
        case SQLITE_FULL:
            systemError = ENOSPC;
            break;
        case SQLITE_READONLY:
            systemError = EROFS;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CONSTRAINT:
            return StorageProblem::Kind::Unknown; // the folder is not to blame
        // systemError stays 0, so only the folder can tell what went wrong.
        default:
            break;
        }
    } else if (const auto* data = dynamic_cast<const DataError*>(&error)) {
        systemError = data->SystemError();
    } else {
        return StorageProblem::Kind::Unknown; // not a file of the data folder
    }
    return StorageProblem::Of(systemError, folder);
}

QString WriteProblem::Words(const std::exception& error, const QString& folder)
{
    const QString words = StorageProblem::Words(Of(error, folder), folder);
    return words.isEmpty() ? QString::fromUtf8(error.what()) : words;
}
