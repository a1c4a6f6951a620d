#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <sqlite3.h>
#include <thread>

// Every connection opened and every statement run while a recorder lives, with the file each
// runs on, and the rows each statement step returned: those of the frame loop's thread, where
// the app reads and writes; a check the app runs on a thread of its own is not recorded.
//
//     StatementRecorder recorder;
//     app.Boot();
//     EXPECT_EQ(recorder.opened, QStringList({"Data.db", "UserDB.db"}));
class StatementRecorder
{
public:
    struct Statement
    {
        QString file, sql;
        int rows = 0;
    };

    StatementRecorder()
    {
        thread_ = std::this_thread::get_id();
        current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Attach));
    }
    ~StatementRecorder()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Attach));
        current = nullptr;
    }
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    // The file name of each connection opened, in order.
    QStringList opened;
    QList<Statement> statements;

    // The statements run on the file of this name whose text contains `part`.
    QList<Statement> On(const QString& fileName, const QString& part) const
    {
        QList<Statement> found;
        for (const Statement& statement : statements)
            if (QFileInfo(statement.file).fileName() == fileName && statement.sql.contains(part))
                found << statement;
        return found;
    }

private:
    static int Attach(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        if (std::this_thread::get_id() != thread_)
            return SQLITE_OK;
        if (current)
            current->opened
                << QFileInfo(QString::fromUtf8(sqlite3_db_filename(db, "main"))).fileName();
        return sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &Trace, nullptr);
    }
    static int Trace(unsigned type, void*, void* statement, void*)
    {
        if (!current)
            return 0;
        auto* step = static_cast<sqlite3_stmt*>(statement);
        if (type == SQLITE_TRACE_ROW) {
            if (!current->statements.isEmpty())
                ++current->statements.last().rows;
            return 0;
        }
        current->statements.append(
            {QString::fromUtf8(sqlite3_db_filename(sqlite3_db_handle(step), "main")),
             QString::fromUtf8(sqlite3_sql(step))});
        return 0;
    }
    static inline StatementRecorder* current = nullptr;
    static inline std::thread::id thread_;
};
