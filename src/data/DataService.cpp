#include "DataService.h"

#include "ContentStamp.h"
#include "DataError.h"
#include "DatabaseConnection.h"
#include "MemoryAfterAnswer.h"
#include "RecordSql.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"
#include "platform/StorageProblem.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

using RecordSql::Quoted;

// Decided from the file header before SQLite touches the file, so a damaged file and its
// write-ahead log are kept aside exactly as they were. An empty file is a new database.
bool IsNotADatabase(const QString& path)
{
    static const QByteArray header("SQLite format 3\0", 16);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    return file.read(header.size()) != header;
}

QString PathOf(const AppFiles& files, const QString& name)
{
    return QStringLiteral("%1/%2").arg(files.PersistentDataPath(), name);
}

// The keys as one JSON array, so a statement is the same for any number of them.
std::string JsonArray(const QList<int>& keys)
{
    QStringList array;
    for (int key : keys)
        array << QString::number(key);
    return Utf8(QLatin1Char('[') + array.join(QLatin1Char(',')) + QLatin1Char(']'));
}

// The ids of a query's rows of (rowid, id), in table order.
QList<int> IdsInTableOrder(SQLite::Statement& query)
{
    QList<std::pair<qint64, int>> rows;
    while (query.executeStep())
        rows.append({query.getColumn(0).getInt64(), query.getColumn(1).getInt()});
    std::sort(rows.begin(), rows.end());
    QList<int> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows)
        ids.append(row.second);
    return ids;
}

QByteArray FileStart(const QString& path, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return length < 0 ? file.readAll() : file.read(length);
}

template <class... Records>
void PrepareSelects(SQLite::Database& db)
{
    (SQLite::Statement(db, Utf8(RecordSql::Select<Records>(nullptr))), ...);
}

// Why the database at `path` cannot be used as it is; empty when it can. Both kinds must pass
// quick_check. The course must also hold every content table with its columns, and a compiled
// one the very rows its stamp was made from, so that damage leaving every page readable (a
// changed byte in a text) is found as well. The packaged user database needs only some table.
// Once `stop` is set the check gives up with a problem of its own.
QString DatabaseProblem(const QString& name, const QString& path,
                        const std::atomic<bool>* stop = nullptr)
{
    try {
        SQLite::Database db(Utf8(path), SQLite::OPEN_READONLY);
        const std::string check = db.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok")
            return QStringLiteral("quick_check: %1").arg(QString::fromStdString(check));
        if (name != DataService::ContentDatabase)
            return db.execAndGet("select count(*) from sqlite_master").getInt() > 0
                       ? QString()
                       : QStringLiteral("it holds no table");
        PrepareSelects<Table_Level, Table_Topic, Table_Exam, Table_Mixed, Table_Exercise,
                       Table_Settings>(db);
        if (ContentStamp::IsCompiled(FileStart(path, ContentStamp::HeaderSize)) &&
            ContentStamp::ContentHash(db, stop) != db.execAndGet("PRAGMA user_version").getInt())
            return QStringLiteral("its rows are not the ones it was compiled with");
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The checks of a compiled course that read no more than its schema: the compiler's stamp, a
// page count that covers the file, every content table with its columns. Walking every page
// and row of a large course takes most of a second, so a first start leaves that walk to
// ContentCopyCheck, off the frame loop, and only the walk marks the copy verified.
QString StampProblem(const QString& path)
{
    if (!ContentStamp::CoversFile(FileStart(path, ContentStamp::HeaderSize),
                                  QFileInfo(path).size()))
        return QStringLiteral("its pages do not cover the file");
    try {
        SQLite::Database db(Utf8(path), SQLite::OPEN_READONLY);
        PrepareSelects<Table_Level, Table_Topic, Table_Exam, Table_Mixed, Table_Exercise,
                       Table_Settings>(db);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The file's identity as the file system keeps it: any write, truncation or replacement changes
// it. Empty when the file cannot be read.
QByteArray FileIdentity(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(qint64(status.st_size)) + ' ' +
           QByteArray::number(qint64(status.st_ino)) + ' ' +
           QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(status.st_mtim.tv_nsec));
}

// Beside the content copy: the identity it had when it was last found sound. Checking a large
// course in full takes most of a second, so a copy nothing has touched since is not read again.
QString VerifiedMarkPath(const QString& path)
{
    return path + QStringLiteral(".verified");
}

bool VerifiedAsItIs(const QString& path)
{
    QFile mark(VerifiedMarkPath(path));
    const QByteArray identity = FileIdentity(path);
    return !identity.isEmpty() && mark.open(QIODevice::ReadOnly) && mark.readAll() == identity;
}

// A mark that cannot be written only costs the next start a full check.
void MarkVerified(const QString& path)
{
    QSaveFile mark(VerifiedMarkPath(path));
    if (mark.open(QIODevice::WriteOnly)) {
        mark.write(FileIdentity(path));
        mark.commit();
    }
}

// Writes the whole file and syncs it to disk; the errno of the step that failed, or 0. A write
// cut short by a full disk returns a short count without an error, so each count is checked.
int WriteFile(const QString& path, const QByteArray& bytes)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && error == 0;) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count > 0)
            done += count;
        else if (count == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Copies the file `from` to `path` in the kernel and syncs it to disk; the errno of the step
// that failed, or 0. Where the kernel cannot copy between the two, the bytes are read and
// written (WriteFile).
int CopyFileTo(const QString& from, const QString& path)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat status = {};
    const int out = ::fstat(in, &status) == 0
                        ? ::open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                        : -1;
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    bool kernelCopies = true;
    for (off_t done = 0; done < status.st_size && error == 0 && kernelCopies;) {
        const ssize_t count =
            ::copy_file_range(in, nullptr, out, nullptr, size_t(status.st_size - done), 0);
        if (count > 0)
            done += count;
        else if (count == 0)
            error = EIO; // the file shrank while it was copied
        else if (done == 0 &&
                 (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            kernelCopies = false;
        else if (errno != EINTR)
            error = errno;
    }
    if (kernelCopies && error == 0 && ::fsync(out) != 0)
        error = errno;
    if (::close(out) != 0 && error == 0)
        error = errno;
    ::close(in);
    if (kernelCopies)
        return error;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return EIO;
    return WriteFile(path, source.readAll());
}

// How much of a new copy is checked before it is used.
enum class CopyCheck
{
    Full,
    // A compiled course by its stamp (StampProblem); the rest later, off the frame loop.
    ByStamp,
};

// Writes the copy beside `path` with `write` (the errno of a failure, or 0), checks it to be a
// sound database, then renames it over `path` in one step: a reader sees the old file or the
// new one, never a part.
void WriteCopy(const QString& name, const QString& path,
               const std::function<int(const QString& temporary)>& write, CopyCheck check)
{
    const QString temporary = path + QStringLiteral(".part");
    QFile::remove(temporary);
    const int writeError = write(temporary);
    if (writeError != 0) {
        QFile::remove(temporary);
        const QString folder = QFileInfo(path).absolutePath();
        const QString why = StorageProblem::Words(StorageProblem::Of(writeError, folder), folder);
        throw DataError(QStringLiteral("Could not write %1: %2")
                            .arg(path, why.isEmpty() ? qt_error_string(writeError) : why),
                        writeError);
    }
    const bool byStamp = check == CopyCheck::ByStamp && name == DataService::ContentDatabase &&
                         ContentStamp::IsCompiled(FileStart(temporary, ContentStamp::HeaderSize));
    if (!(byStamp ? StampProblem(temporary) : DatabaseProblem(name, temporary)).isEmpty()) {
        QFile::remove(temporary);
        throw DataError(
            QStringLiteral("The packaged %1 is not a sound database; nothing was copied.")
                .arg(name));
    }
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        throw DataError(QStringLiteral("Could not move the copy of %1 into place").arg(path));
    }
    if (name == DataService::ContentDatabase && !byStamp)
        MarkVerified(path);
}

// The packaged bytes when they are another course than the copy at `path`, nothing when they
// are the same. A compiled course is judged by its header alone, so a large course costs two
// small reads; a file without a stamp is compared in full.
std::optional<QByteArray> ChangedPackage(const AppFiles& files, const QString& name,
                                         const QString& path)
{
    const std::optional<QByteArray> head =
        files.ReadPackageAssetStart(name, ContentStamp::HeaderSize);
    const bool stamped = head && ContentStamp::IsCompiled(*head);
    if (stamped && *head == FileStart(path, ContentStamp::HeaderSize))
        return std::nullopt;
    std::optional<QByteArray> package = files.ReadPackageAsset(name);
    if (!package)
        throw DataError(QStringLiteral("The packaged %1 cannot be read").arg(name));
    if (!stamped && *package == FileStart(path, -1))
        return std::nullopt;
    return package;
}

DataError PackageUnreadable(const QString& name)
{
    return DataError(
        QStringLiteral("The packaged %1 cannot be read; nothing was copied.").arg(name));
}

// Copies the packaged file over `path` (WriteCopy); false when the package has none to read.
bool CopyPackage(const AppFiles& files, const QString& name, const QString& path, CopyCheck check)
{
    if (const std::optional<QString> file = files.PackageAssetFile(name)) {
        WriteCopy(
            name, path, [&](const QString& temporary) { return CopyFileTo(*file, temporary); },
            check);
        return true;
    }
    const std::optional<QByteArray> bytes = files.ReadPackageAsset(name);
    if (bytes)
        WriteCopy(
            name, path, [&](const QString& temporary) { return WriteFile(temporary, *bytes); },
            check);
    return bytes.has_value();
}

QString IndexStatement(const QString& table, const QString& column, bool unique)
{
    return QStringLiteral("create %3index if not exists \"%4\" on \"%1\"(\"%2\")")
        .arg(table, column, unique ? QStringLiteral("unique ") : QString(),
             table + QLatin1Char('_') + column);
}

// The user-table columns besides the keys that queries filter by; each has an index.
constexpr std::pair<const char*, const char*> kLookupIndexes[] = {
    {"Table_Mixed_UserDB", "LevelID"},
    {"Table_Answer_UserDB", "TestRunID"},
    {"Table_TestRun_UserDB", "TestRunState"}};

} // namespace

template <class Record>
QString DataService::CreateTableStatement()
{
    return RecordSql::CreateTableStatement<Record>(QStringLiteral("varchar"), true);
}

template <class Record>
QString DataService::CreateIndexStatement()
{
    return IndexStatement(QLatin1String(RecordShape<Record>::table),
                          QLatin1String(std::get<0>(RecordShape<Record>::fields).name), true);
}

template QString DataService::CreateTableStatement<Table_Exam_UserDB>();
template QString DataService::CreateTableStatement<Table_Mixed_UserDB>();
template QString DataService::CreateTableStatement<Table_Favorite_UserDB>();
template QString DataService::CreateIndexStatement<Table_Exam_UserDB>();
template QString DataService::CreateIndexStatement<Table_Mixed_UserDB>();
template QString DataService::CreateIndexStatement<Table_Favorite_UserDB>();
template QString DataService::CreateTableStatement<Table_Answer_UserDB>();
template QString DataService::CreateTableStatement<Table_TestRun_UserDB>();
template QString DataService::CreateIndexStatement<Table_Answer_UserDB>();
template QString DataService::CreateIndexStatement<Table_TestRun_UserDB>();
template QString DataService::CreateTableStatement<Table_Mastery_UserDB>();
template QString DataService::CreateIndexStatement<Table_Mastery_UserDB>();
template QString DataService::CreateTableStatement<Table_Memory_UserDB>();
template QString DataService::CreateIndexStatement<Table_Memory_UserDB>();

DataService::DataService(const AppFiles& files, const QString& DatabaseName)
    : files_(files), path_(PathOf(files, DatabaseName))
{
    if (!QFile::exists(path_)) {
        // A file removed under its kept connection is provided again, as on first use.
        CloseConnection(files_, path_);
        DebugLog::Write(QStringLiteral("Database not in Persistent path"));
        CopyFromPackage(DatabaseName);
    }
    _connection = files_.databaseConnections_.value(path_);
    if (!_connection) {
        OpenConnection(DatabaseName);
        files_.databaseConnections_.insert(path_, _connection);
    }
}

DataService::~DataService() = default;

// The kept connection goes before its file is renamed or replaced, so the next DataService opens
// the file that is then in place. One still held by a DataService lives on until it is dropped.
void DataService::CloseConnection(const AppFiles& files, const QString& path)
{
    files.databaseConnections_.remove(path);
}

void DataService::CopyFromPackage(const QString& name)
{
    // Without a packaged UserDB.db, opening starts an empty one; start-up creates its tables.
    if (!CopyPackage(files_, name, path_, CopyCheck::ByStamp) && name != UserDatabase)
        throw PackageUnreadable(name);
}

void DataService::RefreshContentCopy(const AppFiles& files)
{
    const QString path = PathOf(files, ContentDatabase);
    if (!QFile::exists(path))
        return; // the first open copies it
    // The copy is only ever read, so a damaged one is replaced; only the package can stop this.
    const bool verified = VerifiedAsItIs(path);
    const QString problem = verified ? QString() : DatabaseProblem(ContentDatabase, path);
    if (!problem.isEmpty()) {
        DebugLog::Write(QStringLiteral("The copy of %1 is damaged (%2): copying it again")
                            .arg(ContentDatabase, problem));
        CloseConnection(files, path);
        // In full: a package damaged in place would otherwise be copied at every start.
        if (!CopyPackage(files, ContentDatabase, path, CopyCheck::Full))
            throw PackageUnreadable(ContentDatabase);
        return;
    }
    if (!verified)
        MarkVerified(path);
    try {
        const std::optional<QByteArray> package = ChangedPackage(files, ContentDatabase, path);
        if (!package)
            return;
        CloseConnection(files, path);
        WriteCopy(
            ContentDatabase, path,
            [&](const QString& temporary) { return WriteFile(temporary, *package); },
            CopyCheck::ByStamp);
        DebugLog::Write(QStringLiteral("The packaged %1 is another course: its copy was replaced")
                            .arg(ContentDatabase));
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Kept the copy of %1: %2")
                            .arg(ContentDatabase, QString::fromUtf8(error.what())));
    }
}

std::optional<QString> DataService::UnverifiedContentCopy(const AppFiles& files)
{
    const QString path = PathOf(files, ContentDatabase);
    if (!QFile::exists(path) || VerifiedAsItIs(path))
        return std::nullopt;
    return path;
}

QString DataService::CheckContentCopy(const QString& path, const std::atomic<bool>& stop)
{
    const QByteArray identity = FileIdentity(path);
    const QString problem = DatabaseProblem(ContentDatabase, path, &stop);
    if (stop)
        return {};
    // A copy replaced meanwhile is another file, checked at its own time.
    if (problem.isEmpty() && FileIdentity(path) == identity)
        MarkVerified(path);
    return problem;
}

QString DataService::KeepDamagedAside(const AppFiles& files, const QString& name,
                                      const QString& why)
{
    const QString path = PathOf(files, name);
    const QString suffix = QStringLiteral(".damaged-") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    CloseConnection(files, path);
    QString aside = path + suffix;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + suffix + QLatin1Char('-') + QString::number(n);
    // The write-ahead log belongs to the damaged file; a new database must not pick it up.
    for (const QString& part : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + part) && !QFile::rename(path + part, aside + part))
            throw DataError(QStringLiteral("%1 is damaged and could not be kept aside").arg(path));
    }
    DebugLog::Write(
        QStringLiteral("%1 %2: kept aside as %3, starting a new one").arg(name, why, aside));
    return aside;
}

void DataService::OpenConnection(const QString& name)
{
    if (IsNotADatabase(path_)) {
        KeepDamagedAside(files_, name, QStringLiteral("is not a database"));
        CopyFromPackage(name);
    }
    _connection = std::make_shared<DatabaseConnection>(Utf8(path_));
    SQLite::Database& database = _connection->Database();
    // Every write runs on the frame loop: a file locked by someone else may hold up one frame
    // for half a second at most before the write fails.
    database.setBusyTimeout(500);
    // A double-quoted name that is no column must be an error, not read as a text literal.
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    if (name == UserDatabase) {
        // A stored score or favorite must survive a crash or power loss once its write returned.
        database.exec("PRAGMA journal_mode=WAL");
        database.exec("PRAGMA synchronous=FULL");
    }
}

template <class Record>
QList<Record> DataService::Rows(const char* column, int id, const char* orderBy)
{
    QString sql = RecordSql::Select<Record>(column);
    if (orderBy)
        sql += QStringLiteral(" order by %1").arg(QLatin1String(orderBy));
    DatabaseConnection::Prepared query = _connection->Prepare(Utf8(sql));
    if (column)
        query->bind(1, id);
    QList<Record> rows;
    while (query->executeStep())
        rows.append(RecordSql::Read<Record>(*query));
    return rows;
}

template <class Record>
std::optional<Record> DataService::First(const char* column, int id)
{
    DatabaseConnection::Prepared query =
        _connection->Prepare(Utf8(RecordSql::Select<Record>(column) + QStringLiteral(" limit 1")));
    if (column)
        query->bind(1, id);
    if (!query->executeStep())
        return std::nullopt;
    return RecordSql::Read<Record>(*query);
}

template <class Record>
int DataService::Count(const char* column, int id)
{
    DatabaseConnection::Prepared query =
        _connection->Prepare(Utf8(QStringLiteral("select count(*) from %1 where %2 = ?")
                                      .arg(RecordSql::Table<Record>(), Quoted(column))));
    query->bind(1, id);
    query->executeStep();
    return query->getColumn(0).getInt();
}

template <class Group>
QHash<int, int> DataService::CountExercisesOf(const char* groupColumn, const char* parentColumn,
                                              int id)
{
    DatabaseConnection::Prepared query = _connection->Prepare(
        Utf8(QStringLiteral("select %1, count(*) from %2 where %1 in (select %1 from %3 where %4 = "
                            "?) group by %1")
                 .arg(Quoted(groupColumn), RecordSql::Table<Table_Exercise>(),
                      RecordSql::Table<Group>(), Quoted(parentColumn))));
    query->bind(1, id);
    QHash<int, int> counts;
    while (query->executeStep())
        counts.insert(query->getColumn(0).getInt(), query->getColumn(1).getInt());
    return counts;
}

// The rows whose key (the first column) is one of `keys`.
template <class Record>
QHash<int, Record> DataService::RowsByKeys(const QList<int>& keys)
{
    DatabaseConnection::Prepared query =
        _connection->Prepare(Utf8(RecordSql::Select<Record>(nullptr) +
                                  QStringLiteral(" where %1 in (select value from json_each(?))")
                                      .arg(Quoted(std::get<0>(RecordShape<Record>::fields).name))));
    query->bind(1, JsonArray(keys));
    QHash<int, Record> rows;
    while (query->executeStep())
        rows.insert(query->getColumn(0).getInt(), RecordSql::Read<Record>(*query));
    return rows;
}

template <class Record>
void DataService::Insert(const Record& record, bool orReplace)
{
    DatabaseConnection::Prepared insert =
        _connection->Prepare(Utf8(RecordSql::InsertStatement<Record>(true, orReplace)));
    RecordSql::Bind(*insert, record);
    insert->exec();
}

bool DataService::TableExists(const QString& table)
{
    DatabaseConnection::Prepared query = _connection->Prepare(
        "select count(*) from sqlite_master where type = 'table' and name = ?");
    query->bind(1, Utf8(table));
    query->executeStep();
    return query->getColumn(0).getInt() > 0;
}

template <class Record>
void DataService::AddMissingColumns()
{
    QStringList present;
    {
        DatabaseConnection::Prepared info =
            _connection->Prepare("select name from pragma_table_info(?)");
        info->bind(1, RecordShape<Record>::table);
        while (info->executeStep())
            present << QString::fromUtf8(info->getColumn(0).getText());
    }
    if (present.isEmpty())
        return;
    ForEachField<Record>([&](const auto& field) {
        if (present.contains(QLatin1String(field.name)))
            return;
        _connection->Database().exec(
            Utf8(QStringLiteral("alter table %1 add column %2 %3")
                     .arg(RecordSql::Table<Record>(), RecordSql::Quoted(field.name),
                          RecordSql::ColumnType<decltype(field)>(QStringLiteral("varchar")))));
    });
}

template <class Record>
void DataService::Create()
{
    const QString table = QLatin1String(RecordShape<Record>::table);
    if (TableExists(table) &&
        _connection->Database()
                .execAndGet(Utf8(QStringLiteral("select count(*) from \"%1\"").arg(table)))
                .getInt() > 0)
        throw DataError(QStringLiteral("%1 holds rows and is not recreated").arg(table));
    SQLite::Database& database = _connection->Database();
    database.exec(Utf8(QStringLiteral("drop table if exists \"%1\"").arg(table)));
    database.exec(Utf8(CreateTableStatement<Record>()));
    database.exec(Utf8(CreateIndexStatement<Record>()));
    CreateLookupIndexes(table);
}

void DataService::CreateLookupIndexes(const QString& table)
{
    for (const auto& [indexed, column] : kLookupIndexes) {
        if (table == QLatin1String(indexed))
            _connection->Database().exec(Utf8(IndexStatement(table, QLatin1String(column), false)));
    }
}

void DataService::CreateLookupIndexes_UserDB()
{
    for (const auto& [table, column] : kLookupIndexes) {
        if (TableExists(QLatin1String(table)))
            CreateLookupIndexes(QLatin1String(table));
    }
}

QList<Table_Level> DataService::GetDataAllLevels()
{
    return Rows<Table_Level>(nullptr, 0);
}
std::optional<Table_Level> DataService::GetDataLevelByLevelID(int id)
{
    return First<Table_Level>("LevelID", id);
}
QList<Table_Topic> DataService::GetDataAllTopics()
{
    return Rows<Table_Topic>(nullptr, 0);
}
std::optional<Table_Topic> DataService::GetDataTheoryByTopicID(int id)
{
    return First<Table_Topic>("TopicID", id);
}
std::optional<Table_Topic> DataService::GetDataTopicByTopicID(int id)
{
    return First<Table_Topic>("TopicID", id);
}
QList<Table_Exam> DataService::GetDataExamByTopicID(int id)
{
    return Rows<Table_Exam>("TopicID", id);
}
int DataService::CountExamsByTopicID(int id)
{
    return Count<Table_Exam>("TopicID", id);
}
std::optional<Table_Exam> DataService::GetDataExamByExamID(int id)
{
    return First<Table_Exam>("ExamID", id);
}
QList<Table_Mixed> DataService::GetDataMixedByLevelID(int id)
{
    return Rows<Table_Mixed>("LevelID", id);
}
int DataService::CountMixedByLevelID(int id)
{
    return Count<Table_Mixed>("LevelID", id);
}
std::optional<Table_Mixed> DataService::GetDataMixedByMixedID(int id)
{
    return First<Table_Mixed>("MixedID", id);
}
QList<Table_Exercise> DataService::GetDataExerciseByExamID(int id)
{
    return Rows<Table_Exercise>("ExamID", id);
}
int DataService::CountExercisesByExamID(int id)
{
    return Count<Table_Exercise>("ExamID", id);
}
QList<Table_Exercise> DataService::GetDataExerciseByMixedID(int id)
{
    return Rows<Table_Exercise>("MixedID", id);
}
int DataService::CountExercisesByMixedID(int id)
{
    return Count<Table_Exercise>("MixedID", id);
}
QHash<int, int> DataService::CountExercisesOfExamsByTopicID(int id)
{
    return CountExercisesOf<Table_Exam>("ExamID", "TopicID", id);
}
QHash<int, int> DataService::CountExercisesOfMixedByLevelID(int id)
{
    return CountExercisesOf<Table_Mixed>("MixedID", "LevelID", id);
}
QList<Table_Exercise> DataService::GetDataAllExercises()
{
    return Rows<Table_Exercise>(nullptr, 0);
}
QList<int> DataService::GetDataAllExerciseIDs()
{
    // Read from the id index where there is one, which is far smaller than the table; its rowids
    // give back the table order.
    DatabaseConnection::Prepared query =
        _connection->Prepare("select rowid, \"ExerciseID\" from \"Table_Exercise\"");
    return IdsInTableOrder(*query);
}
ExerciseTableShape DataService::GetDataExerciseTableShape()
{
    DatabaseConnection::Prepared query =
        _connection->Prepare("select (select count(*) from \"Table_Exercise\"), coalesce((select "
                             "min(rowid) from \"Table_Exercise\"), 0), coalesce((select max(rowid) "
                             "from \"Table_Exercise\"), 0)");
    query->executeStep();
    return {query->getColumn(0).getInt64(), query->getColumn(1).getInt64(),
            query->getColumn(2).getInt64()};
}
int DataService::CountDistinctExerciseIDs(int enough)
{
    // Walks the id index only as far as `enough` distinct ids.
    DatabaseConnection::Prepared query =
        _connection->Prepare("select count(*) from (select distinct \"ExerciseID\" from "
                             "\"Table_Exercise\" limit ?)");
    query->bind(1, enough);
    query->executeStep();
    return query->getColumn(0).getInt();
}
int DataService::GetDataExerciseIDAtRowID(qint64 rowID)
{
    DatabaseConnection::Prepared query =
        _connection->Prepare("select \"ExerciseID\" from \"Table_Exercise\" where rowid = ?");
    query->bind(1, static_cast<int64_t>(rowID));
    if (!query->executeStep())
        throw std::runtime_error("the course has no exercise row " + std::to_string(rowID));
    return query->getColumn(0).getInt();
}
QList<int> DataService::GetDataExerciseIDsByLevelIDs(const QList<int>& ids)
{
    // Level, then its topics, then their exams: each step searches the index of the column it
    // joins on. LevelID is a column of the topics alone.
    DatabaseConnection::Prepared query = _connection->Prepare(
        "select \"Table_Exercise\".rowid, \"ExerciseID\" from \"Table_Topic\" join \"Table_Exam\" "
        "using (\"TopicID\") join \"Table_Exercise\" using (\"ExamID\") where \"LevelID\" in "
        "(select value from json_each(?))");
    query->bind(1, JsonArray(ids));
    return IdsInTableOrder(*query);
}
QHash<int, Table_Exercise> DataService::GetDataExercisesByExerciseIDs(const QList<int>& ids)
{
    return RowsByKeys<Table_Exercise>(ids);
}
QSet<int> DataService::GetDataPresentExerciseIDs(const QList<int>& ids)
{
    DatabaseConnection::Prepared query =
        _connection->Prepare("select \"ExerciseID\" from \"Table_Exercise\" where \"ExerciseID\" "
                             "in (select value from json_each(?))");
    query->bind(1, JsonArray(ids));
    QSet<int> present;
    while (query->executeStep())
        present.insert(query->getColumn(0).getInt());
    return present;
}
QHash<int, int> DataService::CountExercisesOfEveryExam()
{
    DatabaseConnection::Prepared query = _connection->Prepare(
        "select \"ExamID\", count(*) from \"Table_Exercise\" group by \"ExamID\"");
    QHash<int, int> counts;
    while (query->executeStep())
        counts.insert(query->getColumn(0).getInt(), query->getColumn(1).getInt());
    return counts;
}
QHash<int, int> DataService::GetDataOptionColumnsOfEveryExercise()
{
    DatabaseConnection::Prepared query = _connection->Prepare(
        "select \"ExerciseID\", (\"ExerciseOption1\" is not null) | ((\"ExerciseOption2\" is not "
        "null) << 1) | ((\"ExerciseOption3\" is not null) << 2) | ((\"ExerciseOption4\" is not "
        "null) << 3) from \"Table_Exercise\"");
    QHash<int, int> columns;
    while (query->executeStep())
        columns.insert(query->getColumn(0).getInt(), query->getColumn(1).getInt());
    return columns;
}
QHash<int, int> DataService::GetDataTopicIDOfEveryExam()
{
    DatabaseConnection::Prepared query =
        _connection->Prepare("select \"ExamID\", \"TopicID\" from \"Table_Exam\"");
    QHash<int, int> topics;
    while (query->executeStep())
        topics.insert(query->getColumn(0).getInt(), query->getColumn(1).getInt());
    return topics;
}
std::optional<Table_Exercise> DataService::GetDataExerciseByExerciseID(int id)
{
    return First<Table_Exercise>("ExerciseID", id);
}
std::optional<Table_Settings> DataService::GetDataSettingBySettingID(int id)
{
    return First<Table_Settings>("SettingID", id);
}

std::optional<Table_Exam_UserDB> DataService::TestDataExam_UserDB()
{
    return First<Table_Exam_UserDB>(nullptr, 0);
}
std::optional<Table_Mixed_UserDB> DataService::TestDataMixed_UserDB()
{
    return First<Table_Mixed_UserDB>(nullptr, 0);
}
std::optional<Table_Favorite_UserDB> DataService::TestDataFavorite_UserDB()
{
    return First<Table_Favorite_UserDB>(nullptr, 0);
}
std::optional<Table_Answer_UserDB> DataService::TestDataAnswer_UserDB()
{
    return First<Table_Answer_UserDB>(nullptr, 0);
}
std::optional<Table_TestRun_UserDB> DataService::TestDataTestRun_UserDB()
{
    return First<Table_TestRun_UserDB>(nullptr, 0);
}
std::optional<Table_Mastery_UserDB> DataService::TestDataMastery_UserDB()
{
    return First<Table_Mastery_UserDB>(nullptr, 0);
}
std::optional<Table_Memory_UserDB> DataService::TestDataMemory_UserDB()
{
    return First<Table_Memory_UserDB>(nullptr, 0);
}
void DataService::CreateDB_Exam_UserDB()
{
    Create<Table_Exam_UserDB>();
}
void DataService::CreateDB_Mixed_UserDB()
{
    Create<Table_Mixed_UserDB>();
}
void DataService::CreateDB_Favorites_UserDB()
{
    Create<Table_Favorite_UserDB>();
}
void DataService::CreateDB_Answer_UserDB()
{
    Create<Table_Answer_UserDB>();
}
void DataService::CreateDB_TestRun_UserDB()
{
    Create<Table_TestRun_UserDB>();
}
void DataService::CreateDB_Mastery_UserDB()
{
    Create<Table_Mastery_UserDB>();
}
void DataService::CreateDB_Memory_UserDB()
{
    Create<Table_Memory_UserDB>();
}

// A table is created only when it is really missing. Any other failure of its probe (a busy or
// failing read) is reported and the table left alone, so the learner's rows are never lost.
void DataService::EnsureTable(const QString& table, const std::function<void()>& probe,
                              const std::function<void()>& create)
{
    if (!TableExists(table)) {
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

void DataService::CreateMissingTables_UserDB()
{
    EnsureTable(
        QStringLiteral("Table_Exam_UserDB"), [this] { TestDataExam_UserDB(); },
        [this] { CreateDB_Exam_UserDB(); });
    EnsureTable(
        QStringLiteral("Table_Mixed_UserDB"), [this] { TestDataMixed_UserDB(); },
        [this] { CreateDB_Mixed_UserDB(); });
    EnsureTable(
        QStringLiteral("Table_Favorite_UserDB"), [this] { TestDataFavorite_UserDB(); },
        [this] { CreateDB_Favorites_UserDB(); });
    EnsureTable(
        QStringLiteral("Table_Answer_UserDB"), [this] { TestDataAnswer_UserDB(); },
        [this] { CreateDB_Answer_UserDB(); });
    EnsureTable(
        QStringLiteral("Table_TestRun_UserDB"), [this] { TestDataTestRun_UserDB(); },
        [this] { CreateDB_TestRun_UserDB(); });
    EnsureTable(
        QStringLiteral("Table_Mastery_UserDB"), [this] { TestDataMastery_UserDB(); },
        [this] { CreateDB_Mastery_UserDB(); });
    EnsureTable(
        QStringLiteral("Table_Memory_UserDB"), [this] { TestDataMemory_UserDB(); },
        [this] { CreateDB_Memory_UserDB(); });
    // A table left without its new columns fails only the reads and writes of them, which say
    // so; the start goes on.
    try {
        AddMissingColumns<Table_Exam_UserDB>();
        AddMissingColumns<Table_Mixed_UserDB>();
        AddMissingColumns<Table_Favorite_UserDB>();
        AddMissingColumns<Table_Answer_UserDB>();
        AddMissingColumns<Table_TestRun_UserDB>();
        AddMissingColumns<Table_Mastery_UserDB>();
        AddMissingColumns<Table_Memory_UserDB>();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Could not add the new columns of the user tables: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
    // Without an index the lists only load slower, so a failure here must not stop the start.
    try {
        CreateLookupIndexes_UserDB();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Could not index the user tables: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
}

void DataService::InsertExam_UserDB(int examId, int examCount, int examScore)
{
    Insert(Table_Exam_UserDB{examId, examCount, examScore});
}
std::optional<Table_Exam_UserDB> DataService::GetDataExamByExamID_UserDB(int id)
{
    return First<Table_Exam_UserDB>("ExamID", id);
}
QHash<int, Table_Exam_UserDB> DataService::GetDataExamsByExamIDs_UserDB(const QList<int>& ids)
{
    return RowsByKeys<Table_Exam_UserDB>(ids);
}
void DataService::UpdateDataExamByExamID_UserDB(int id, int score)
{
    _connection->Database().exec(Utf8(QStringLiteral("Update Table_Exam_UserDB set ExamScore = ") +
                                      QString::number(score) + QStringLiteral(" where ExamID = ") +
                                      QString::number(id)));
}
void DataService::InsertMixed_UserDB(int mixedId, int mixedCount, int mixedScore, int levelId)
{
    Insert(Table_Mixed_UserDB{mixedId, mixedCount, mixedScore, levelId});
}
std::optional<Table_Mixed_UserDB> DataService::GetDataMixedByMixedID_UserDB(int id)
{
    return First<Table_Mixed_UserDB>("MixedID", id);
}
void DataService::UpdateDataMixedByMixedID_UserDB(int id, int score)
{
    _connection->Database().exec(
        Utf8(QStringLiteral("Update Table_Mixed_UserDB set MixedScore = ") +
             QString::number(score) + QStringLiteral(" where MixedID = ") + QString::number(id)));
}
int DataService::CountMixedByLevelID_UserDB(int id)
{
    return Count<Table_Mixed_UserDB>("LevelID", id);
}
QList<Table_Favorite_UserDB> DataService::GetDataAllFavorites_UserDB()
{
    // The stamp "HH:mm - dd/MM/yyyy" is kept as written; its moment, as "yyyyMMddHHmm", orders
    // the list newest first. A stamp of another shape has no moment and goes last. The table
    // keeps no insertion order (its rowid is the ExerciseID), so equal stamps go by the
    // highest ExerciseID: one fixed order.
    static constexpr char newestFirst[] =
        "case when \"ExerciseDate\" glob "
        "'[0-9][0-9]:[0-9][0-9] - [0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]' "
        "then substr(\"ExerciseDate\", 15, 4) || substr(\"ExerciseDate\", 12, 2) || "
        "substr(\"ExerciseDate\", 9, 2) || substr(\"ExerciseDate\", 1, 2) || "
        "substr(\"ExerciseDate\", 4, 2) end desc, rowid desc";
    return Rows<Table_Favorite_UserDB>(nullptr, 0, newestFirst);
}
std::optional<Table_Favorite_UserDB> DataService::GetDataFavoriteByExerciseID_UserDB(int id)
{
    return First<Table_Favorite_UserDB>("ExerciseID", id);
}
void DataService::InsertFavorite_UserDB(const Table_Favorite_UserDB& favorite)
{
    Insert(favorite);
}
void DataService::DeleteFavoriteByExerciseID_UserDB(int exerciseID)
{
    DatabaseConnection::Prepared remove =
        _connection->Prepare("delete from \"Table_Favorite_UserDB\" where \"ExerciseID\" = ?");
    remove->bind(1, exerciseID);
    remove->exec();
}
void DataService::DeleteAllFavorite_UserDB()
{
    _connection->Database().exec("delete from \"Table_Favorite_UserDB\"");
}

int DataService::StartTestRun_UserDB(const Table_TestRun_UserDB& run)
{
    SQLite::Transaction transaction(_connection->Database());
    {
        DatabaseConnection::Prepared leave = _connection->Prepare(
            "update \"Table_TestRun_UserDB\" set \"TestRunState\" = ? where \"TestRunState\" = ?");
        leave->bind(1, Table_TestRun_UserDB::Left);
        leave->bind(2, Table_TestRun_UserDB::Running);
        leave->exec();
        DatabaseConnection::Prepared insert =
            _connection->Prepare(Utf8(RecordSql::InsertStatement<Table_TestRun_UserDB>(false)));
        RecordSql::Bind(*insert, run, false);
        insert->exec();
    }
    const int id = int(_connection->Database().getLastInsertRowid());
    transaction.commit();
    return id;
}
void DataService::UpdateTestRunState_UserDB(int testRunID, int state)
{
    DatabaseConnection::Prepared update = _connection->Prepare(
        "update \"Table_TestRun_UserDB\" set \"TestRunState\" = ? where \"TestRunID\" = ?");
    update->bind(1, state);
    update->bind(2, testRunID);
    update->exec();
}
std::optional<Table_TestRun_UserDB> DataService::GetDataRunningTest_UserDB()
{
    DatabaseConnection::Prepared query =
        _connection->Prepare(Utf8(RecordSql::Select<Table_TestRun_UserDB>("TestRunState") +
                                  QStringLiteral(" order by \"TestRunID\" desc limit 1")));
    query->bind(1, Table_TestRun_UserDB::Running);
    if (!query->executeStep())
        return std::nullopt;
    return RecordSql::Read<Table_TestRun_UserDB>(*query);
}
Table_Mastery_UserDB DataService::InsertAnswer_UserDB(const Table_Answer_UserDB& answer, int examID,
                                                      const MemoryModel& memory)
{
    SQLite::Transaction transaction(_connection->Database());
    Table_Mastery_UserDB mastery;
    {
        DatabaseConnection::Prepared insert =
            _connection->Prepare(Utf8(RecordSql::InsertStatement<Table_Answer_UserDB>(false)));
        RecordSql::Bind(*insert, answer, false);
        insert->exec();
        mastery = UpdateMastery(answer.ExerciseID, answer.AnswerRight, examID);
        UpdateMemory(answer, memory);
    }
    transaction.commit();
    return mastery;
}
void DataService::UpdateMemory(const Table_Answer_UserDB& answer, const MemoryModel& memory)
{
    const std::optional<Table_Memory_UserDB> before =
        First<Table_Memory_UserDB>("ExerciseID", answer.ExerciseID);
    Insert(MemoryAfterAnswer(before, answer, memory), true);
}
Table_Mastery_UserDB DataService::UpdateMastery(int exerciseID, bool right, int examID)
{
    _connection->NoteMasteryWrite();
    DatabaseConnection::Prepared mastery = _connection->Prepare(
        "insert into \"Table_Mastery_UserDB\"(\"ExerciseID\", \"ExamID\", \"AnswerCount\", "
        "\"WrongCount\", \"RightInARow\") values (?1, ?3, 1, 1 - ?2, ?2) on "
        "conflict(\"ExerciseID\") do update set \"ExamID\" = ?3, \"AnswerCount\" = "
        "\"AnswerCount\" + 1, \"WrongCount\" = \"WrongCount\" + 1 - ?2, \"RightInARow\" = "
        "(\"RightInARow\" + 1) * ?2 returning \"ExerciseID\", \"ExamID\", \"AnswerCount\", "
        "\"WrongCount\", \"RightInARow\"");
    mastery->bind(1, exerciseID);
    mastery->bind(2, right ? 1 : 0);
    mastery->bind(3, examID);
    if (!mastery->executeStep())
        throw std::runtime_error("the mastery row was not written");
    return RecordSql::Read<Table_Mastery_UserDB>(*mastery);
}
QList<int> DataService::GetDataExercisesWithoutMastery_UserDB()
{
    DatabaseConnection::Prepared query = _connection->Prepare(
        "select distinct \"ExerciseID\" from \"Table_Answer_UserDB\" where not exists (select 1 "
        "from \"Table_Mastery_UserDB\")");
    QList<int> ids;
    while (query->executeStep())
        ids.append(query->getColumn(0).getInt());
    return ids;
}
void DataService::RebuildMastery_UserDB(const QHash<int, int>& examOfExercise)
{
    SQLite::Transaction transaction(_connection->Database());
    RebuildMastery(examOfExercise);
    transaction.commit();
}
void DataService::RebuildMastery(const QHash<int, int>& examOfExercise)
{
    _connection->NoteMasteryWrite();
    _connection->Database().exec("delete from \"Table_Mastery_UserDB\"");
    {
        DatabaseConnection::Prepared answers =
            _connection->Prepare("select \"ExerciseID\", \"AnswerRight\" from "
                                 "\"Table_Answer_UserDB\" order by \"AnswerID\"");
        while (answers->executeStep()) {
            const int exercise = answers->getColumn(0).getInt();
            UpdateMastery(exercise, answers->getColumn(1).getInt() != 0,
                          examOfExercise.value(exercise));
        }
    }
}
bool DataService::AnswersWithoutMemory_UserDB()
{
    return _connection->Database()
               .execAndGet("select exists(select 1 from \"Table_Answer_UserDB\") and not "
                           "exists(select 1 from \"Table_Memory_UserDB\")")
               .getInt() != 0;
}
void DataService::RebuildMemory_UserDB(const MemoryModel& memory)
{
    SQLite::Transaction transaction(_connection->Database());
    RebuildMemory(memory);
    transaction.commit();
}
// The states are worked out in memory and written once each: a replay of many answers to the
// same exercises reads nothing back.
void DataService::RebuildMemory(const MemoryModel& memory)
{
    _connection->Database().exec("delete from \"Table_Memory_UserDB\"");
    QHash<int, Table_Memory_UserDB> states;
    {
        DatabaseConnection::Prepared answers =
            _connection->Prepare("select \"ExerciseID\", \"AnswerRight\", \"AnswerMoment\" from "
                                 "\"Table_Answer_UserDB\" order by \"AnswerID\"");
        while (answers->executeStep()) {
            Table_Answer_UserDB answer;
            answer.ExerciseID = answers->getColumn(0).getInt();
            answer.AnswerRight = answers->getColumn(1).getInt() != 0;
            answer.AnswerMoment = QString::fromUtf8(answers->getColumn(2).getText());
            const auto found = states.constFind(answer.ExerciseID);
            const std::optional<Table_Memory_UserDB> before =
                found == states.cend() ? std::nullopt : std::make_optional(*found);
            states.insert(answer.ExerciseID, MemoryAfterAnswer(before, answer, memory));
        }
    }
    for (const Table_Memory_UserDB& state : std::as_const(states))
        Insert(state);
}
QList<Table_Memory_UserDB> DataService::GetDataAllMemory_UserDB()
{
    return Rows<Table_Memory_UserDB>(nullptr, 0);
}
void DataService::FinishTestRun_UserDB(int testRunID, const QString& ended)
{
    DatabaseConnection::Prepared update = _connection->Prepare(
        "update \"Table_TestRun_UserDB\" set \"TestRunState\" = ?1, \"TestRunEnded\" = ?2, "
        "(\"TestRunCount\", \"TestRunScore\") = (select count(*), coalesce(sum(\"AnswerRight\"), "
        "0) from \"Table_Answer_UserDB\" where \"TestRunID\" = ?3) where \"TestRunID\" = ?3");
    update->bind(1, Table_TestRun_UserDB::Finished);
    update->bind(2, Utf8(ended));
    update->bind(3, testRunID);
    update->exec();
}
void DataService::WriteTogether_UserDB(const std::function<void()>& writes)
{
    SQLite::Transaction transaction(_connection->Database());
    writes();
    transaction.commit();
}
QList<Table_Answer_UserDB> DataService::GetDataAnswersByTestRunID_UserDB(int testRunID)
{
    return Rows<Table_Answer_UserDB>("TestRunID", testRunID, "\"AnswerID\"");
}
QList<Table_Mastery_UserDB> DataService::GetDataAllMastery_UserDB()
{
    return Rows<Table_Mastery_UserDB>(nullptr, 0);
}
MasteryStamp DataService::GetMasteryStamp_UserDB()
{
    DatabaseConnection::Prepared query = _connection->Prepare("pragma data_version");
    if (!query->executeStep())
        throw std::runtime_error("the database tells no data version");
    return {_connection->MasteryRevision(), query->getColumn(0).getInt64()};
}
QList<ScoreOfDay> DataService::GetDataScoresByDay_UserDB()
{
    DatabaseConnection::Prepared query = _connection->Prepare(
        "select substr(\"TestRunEnded\", 1, 10) as \"Day\", sum(\"TestRunCount\"), "
        "sum(\"TestRunScore\") from \"Table_TestRun_UserDB\" where \"TestRunState\" = ? and "
        "\"TestRunCount\" > 0 group by \"Day\" order by \"Day\"");
    query->bind(1, Table_TestRun_UserDB::Finished);
    QList<ScoreOfDay> days;
    while (query->executeStep())
        days.append({QString::fromUtf8(query->getColumn(0).getText()), query->getColumn(1).getInt(),
                     query->getColumn(2).getInt()});
    return days;
}

UserTables DataService::ReadAllUserTables()
{
    UserTables tables;
    tables.ForEachTable([this](auto& rows) {
        using Record = typename std::remove_cvref_t<decltype(rows)>::value_type;
        const std::string key = Utf8(Quoted(std::get<0>(RecordShape<Record>::fields).name));
        rows = Rows<Record>(nullptr, 0, key.c_str());
    });
    return tables;
}
UserTables DataService::GetDataAllUserTables_UserDB()
{
    SQLite::Transaction transaction(_connection->Database());
    UserTables tables = ReadAllUserTables();
    transaction.commit();
    return tables;
}
ProgressMerge DataService::ImportUserTables_UserDB(const UserTables& file,
                                                   const QHash<int, int>& examOfExercise,
                                                   const QDateTime& now, const MemoryModel& memory)
{
    // Taken for writing from the start, so no other writer comes between the read and the writes.
    SQLite::Transaction transaction(_connection->Database(),
                                    SQLite::TransactionBehavior::IMMEDIATE);
    const ProgressMerge merge = ProgressMerge::Plan(ReadAllUserTables(), file, now);
    for (const Table_Exam_UserDB& row : merge.examRows)
        Insert(row, true);
    for (const Table_Mixed_UserDB& row : merge.mixedRows)
        Insert(row, true);
    for (const Table_Favorite_UserDB& row : merge.favoriteRows)
        Insert(row, true);
    for (const Table_TestRun_UserDB& run : merge.newRuns)
        Insert(run);
    if (!merge.answers.isEmpty()) {
        _connection->Database().exec("delete from \"Table_Answer_UserDB\"");
        for (const Table_Answer_UserDB& answer : merge.answers)
            Insert(answer);
        RebuildMastery(examOfExercise);
        RebuildMemory(memory);
    }
    transaction.commit();
    return merge;
}
