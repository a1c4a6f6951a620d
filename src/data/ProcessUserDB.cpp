#include "DataService.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"

#include <functional>

namespace {
// A table is created only when it is really missing. Any other failure of its probe (a busy or
// failing read) is reported and the table left alone, so the learner's rows are never lost.
void EnsureTable(DataService& userDB, const QString& table, const std::function<void()>& probe,
                 const std::function<void()>& create)
{
    if (!userDB.TableExists(table)) {
        create();
        return;
    }
    try {
        probe();
    } catch (const std::exception& error) {
        DebugLog::Write(
            QStringLiteral("Could not read %1: %2").arg(table, QString::fromUtf8(error.what())));
    }
}
} // namespace

void GameController::ProcessUserDB()
{
    DataService userDB(DataService::UserDatabase);
    EnsureTable(
        userDB, QStringLiteral("Table_Exam_UserDB"), [&] { userDB.TestDataExam_UserDB(); },
        [&] { userDB.CreateDB_Exam_UserDB(); });
    EnsureTable(
        userDB, QStringLiteral("Table_Mixed_UserDB"), [&] { userDB.TestDataMixed_UserDB(); },
        [&] { userDB.CreateDB_Mixed_UserDB(); });
    EnsureTable(
        userDB, QStringLiteral("Table_Favorite_UserDB"), [&] { userDB.TestDataFavorite_UserDB(); },
        [&] { userDB.CreateDB_Favorites_UserDB(); });
    // Without an index the lists only load slower, so a failure here must not stop the start.
    try {
        userDB.CreateLookupIndexes_UserDB();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Could not index the user tables: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
}
