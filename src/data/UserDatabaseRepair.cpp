#include "UserDatabaseRepair.h"

#include "DataError.h"
#include "DataService.h"
#include "RecordSql.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <SQLiteCpp/Transaction.h>
#include <cstdint>
#include <functional>
#include <limits>
#include <sqlite3.h>

namespace {
using RowId = int64_t;
constexpr RowId kLastRowId = std::numeric_limits<RowId>::max();

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

template <class Record>
QString TableName()
{
    return QLatin1String(RecordShape<Record>::table);
}

struct TableColumns
{
    QStringList names; // in table order; empty when the table is missing
    QStringList keys;  // the primary-key columns
};

TableColumns ColumnsOf(SQLite::Database& db, const QString& table)
{
    SQLite::Statement info(db, "select name, pk from pragma_table_info(?) order by cid");
    info.bind(1, Utf8(table));
    TableColumns columns;
    while (info.executeStep()) {
        const QString name = QString::fromUtf8(info.getColumn(0).getText());
        columns.names << name;
        if (info.getColumn(1).getInt() > 0)
            columns.keys << name;
    }
    return columns;
}

template <class Record>
QStringList ShapeNames()
{
    QStringList names;
    ForEachField<Record>([&](const auto& field) { names << QLatin1String(field.name); });
    return names;
}

// A missing table is no damage (start-up creates it); one that exists must be as the app makes
// it, or as an earlier version did (the app's first columns: start-up adds the others), its
// first column the only key, or every read and write of it fails or finds nothing.
template <class Record>
QString ShapeProblem(SQLite::Database& db)
{
    const TableColumns columns = ColumnsOf(db, TableName<Record>());
    const QStringList expected = ShapeNames<Record>();
    if (columns.names.isEmpty() || (expected.mid(0, columns.names.size()) == columns.names &&
                                    columns.keys == QStringList{expected.first()}))
        return {};
    return QStringLiteral("%1 has other columns than the app's").arg(TableName<Record>());
}

bool IsDamage(const SQLite::Exception& error)
{
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Reads the rows of one select ("... where rowid >= ? order by rowid", the rowid as its last
// column) as far as they can be read. Where a read fails, reading goes on from the first rowid
// past the failure from which it works, found by strides that double and then halve back: a
// damaged page costs the rows on it and a few dozen probes. A run of good rows shorter than the
// stride that jumps over it can be missed; the damaged file keeps it.
class RowScan
{
public:
    RowScan(SQLite::Database& db, std::string select, std::function<void(SQLite::Statement&)> take)
        : db_(db), select_(std::move(select)), take_(std::move(take))
    {
    }

    void Run()
    {
        RowId from = std::numeric_limits<RowId>::min();
        for (;;) {
            const std::optional<RowId> failedAt = ReadFrom(from);
            if (!failedAt)
                return;
            const std::optional<RowId> resume = FirstReadableAfter(*failedAt);
            if (!resume)
                return;
            from = *resume;
        }
    }

private:
    // Nothing when the rows ran out; the rowid from which reading failed otherwise.
    std::optional<RowId> ReadFrom(RowId from)
    {
        RowId next = from;
        try {
            SQLite::Statement query(db_, select_);
            query.bind(1, from);
            const int rowIdColumn = query.getColumnCount() - 1;
            while (query.executeStep()) {
                take_(query);
                const RowId rowId = query.getColumn(rowIdColumn).getInt64();
                if (rowId == kLastRowId)
                    return std::nullopt;
                next = rowId + 1;
            }
            return std::nullopt;
        } catch (const std::exception&) {
            return next;
        }
    }

    // Whether the first row at or after `from` reads (or there is none).
    bool Readable(RowId from)
    {
        try {
            SQLite::Statement probe(db_, select_ + " limit 1");
            probe.bind(1, from);
            probe.executeStep();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    std::optional<RowId> FirstReadableAfter(RowId failed)
    {
        RowId bad = failed;
        RowId stride = 1;
        for (;;) {
            const RowId probe = bad > kLastRowId - stride ? kLastRowId : bad + stride;
            if (probe == bad)
                return std::nullopt;
            if (Readable(probe)) {
                RowId good = probe;
                while (good - bad > 1) {
                    const RowId middle = bad + (good - bad) / 2;
                    (Readable(middle) ? good : bad) = middle;
                }
                return good;
            }
            bad = probe;
            stride = stride > kLastRowId / 2 ? kLastRowId : stride * 2;
        }
    }

    SQLite::Database& db_;
    std::string select_;
    std::function<void(SQLite::Statement&)> take_;
};

// Every row of the table that can still be read, with the columns of the app's table that it
// has (the others null); none when it lacks the key column.
template <class Record>
QList<Record> ReadableRows(SQLite::Database& db)
{
    QSet<QString> present;
    try {
        const QStringList names = ColumnsOf(db, TableName<Record>()).names;
        present = QSet<QString>(names.begin(), names.end());
    } catch (const std::exception&) {
        return {};
    }
    if (!present.contains(ShapeNames<Record>().first()))
        return {};
    QStringList columns;
    ForEachField<Record>([&](const auto& field) {
        columns << (present.contains(QLatin1String(field.name)) ? RecordSql::Quoted(field.name)
                                                                : QStringLiteral("NULL"));
    });
    QList<Record> rows;
    RowScan(db,
            Utf8(QStringLiteral("select %1, rowid from %2 where rowid >= ? order by rowid")
                     .arg(columns.join(QLatin1Char(',')), RecordSql::Table<Record>())),
            [&rows](SQLite::Statement& query) { rows.append(RecordSql::Read<Record>(query)); })
        .Run();
    return rows;
}

// Creates the table with its key index in `target` and writes the readable rows of `source`
// into it; returns how many it holds.
template <class Record>
int Carry(SQLite::Database& source, SQLite::Database& target)
{
    target.exec(Utf8(DataService::CreateTableStatement<Record>()));
    target.exec(Utf8(DataService::CreateIndexStatement<Record>()));
    int carried = 0;
    for (const Record& row : ReadableRows<Record>(source)) {
        try {
            RecordSql::Insert(target, row);
            ++carried;
        } catch (const SQLite::Exception& error) {
            // A key read twice from a table of another layout: the first row stays.
            if ((error.getErrorCode() & 0xff) != SQLITE_CONSTRAINT)
                throw;
        }
    }
    return carried;
}
} // namespace

UserDatabaseRepair::UserDatabaseRepair(const AppFiles& files)
    : files_(files),
      path_(QStringLiteral("%1/%2").arg(files.PersistentDataPath(), DataService::UserDatabase))
{
}

std::optional<UserDatabaseRepair::Kept> UserDatabaseRepair::Run()
{
    const QString problem = Problem();
    if (problem.isEmpty())
        return std::nullopt;
    // Written beside the damaged file and moved into place only once complete, so a crash
    // mid-repair leaves the damaged file where it was, to be repaired at the next start.
    const QString repaired = path_ + QStringLiteral(".repair");
    Kept kept;
    try {
        kept = WriteRescued(repaired);
        DataService::KeepDamagedAside(files_, DataService::UserDatabase,
                                      QStringLiteral("is damaged (%1)").arg(problem));
    } catch (const std::exception& error) {
        QFile::remove(repaired);
        throw DataError(QStringLiteral("%1 is damaged and could not be repaired: %2")
                            .arg(path_, QString::fromUtf8(error.what())));
    }
    if (!QFile::rename(repaired, path_))
        throw DataError(QStringLiteral("Could not move the repaired %1 into place from %2")
                            .arg(path_, repaired));
    DebugLog::Write(QStringLiteral("Kept %1 results, %2 favorites and %3 answers in the new %4")
                        .arg(kept.results)
                        .arg(kept.favorites)
                        .arg(kept.answers)
                        .arg(DataService::UserDatabase));
    return kept;
}

// Why the file cannot be used as it is; empty when it can, or when it cannot be checked for
// another reason than damage (that is logged, and the file left alone).
QString UserDatabaseRepair::Problem() const
{
    if (QFileInfo(path_).size() == 0)
        return {}; // missing or empty: opening starts a new database
    try {
        SQLite::Database db(Utf8(path_), SQLite::OPEN_READONLY);
        const std::string check = db.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok")
            return QStringLiteral("quick_check: %1").arg(QString::fromStdString(check));
        for (const QString& problem :
             {ShapeProblem<Table_Exam_UserDB>(db), ShapeProblem<Table_Mixed_UserDB>(db),
              ShapeProblem<Table_Favorite_UserDB>(db), ShapeProblem<Table_Answer_UserDB>(db),
              ShapeProblem<Table_TestRun_UserDB>(db), ShapeProblem<Table_Mastery_UserDB>(db),
              ShapeProblem<Table_Memory_UserDB>(db)})
            if (!problem.isEmpty())
                return problem;
    } catch (const SQLite::Exception& error) {
        if (IsDamage(error))
            return QString::fromUtf8(error.what());
        DebugLog::Write(QStringLiteral("Could not check %1: %2")
                            .arg(DataService::UserDatabase, QString::fromUtf8(error.what())));
    }
    return {};
}

UserDatabaseRepair::Kept UserDatabaseRepair::WriteRescued(const QString& target) const
{
    QFile::remove(target);
    SQLite::Database source(Utf8(path_), SQLite::OPEN_READONLY);
    // A file shorter than its header says is refused whole; with this, only the pages that are
    // gone fail to read. The connection writes nothing.
    source.exec("PRAGMA writable_schema = ON");
    SQLite::Database repaired(Utf8(target), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(repaired);
    Kept kept;
    kept.results = Carry<Table_Exam_UserDB>(source, repaired);
    kept.results += Carry<Table_Mixed_UserDB>(source, repaired);
    kept.favorites = Carry<Table_Favorite_UserDB>(source, repaired);
    // Carried with their keys, so answers keep their order and their passes.
    kept.answers = Carry<Table_Answer_UserDB>(source, repaired);
    Carry<Table_TestRun_UserDB>(source, repaired);
    Carry<Table_Mastery_UserDB>(source, repaired);
    Carry<Table_Memory_UserDB>(source, repaired);
    transaction.commit();
    return kept;
}
