/*
 * Writes the learner's tables and settings as JSON and reads them back, both ways driven by
 * RecordShape, so the column names agree. Load checks the file and hands it to Read, where a
 * FileWalk pulls members from a JsonStreamReader, turns each row into a record at once and sets
 * the few header values aside. The verdict waits for the last byte: the first problem with the
 * tables is remembered while the walk goes on, and Outcome weighs it after format and version.
 * Malformed carries a wrong shape within the walk, while broken JSON arrives as
 * JsonStreamReader::Malformed and ends it.
 */
#include "ProgressFile.h"

#include "JsonStreamReader.h"
#include "RecordShape.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace {
// The generic lambdas see a field as a const reference, and a nested type cannot be named through
// one, so both are stripped first.
template <class Field>
using FieldValue = typename std::remove_cvref_t<Field>::Type;

// Thrown while reading a file that is not shaped as written; becomes a Damaged refusal.
struct Malformed
{
    QString why;
};

template <class Record>
QLatin1String TableName()
{
    return QLatin1String(RecordShape<Record>::table);
}

template <class Record>
QJsonObject RowToJson(const Record& row)
{
    QJsonObject object;
    ForEachField<Record>([&](const auto& field) {
        const auto& value = row.*field.member;
        // A null text is written as JSON null and an empty one as "", so that RowFromJson can tell
        // them apart again.
        if constexpr (std::is_same_v<FieldValue<decltype(field)>, QString>)
            object.insert(QLatin1String(field.name),
                          value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value));
        else
            object.insert(QLatin1String(field.name), value);
    });
    return object;
}

bool IsWholeNumber(const QJsonValue& value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::trunc(number) == number &&
           number >= double(std::numeric_limits<int>::min()) &&
           number <= double(std::numeric_limits<int>::max());
}

int IntOf(const QJsonValue& value, const QString& where)
{
    if (!IsWholeNumber(value))
        throw Malformed{where + QStringLiteral(" is not a whole number")};
    return int(value.toDouble());
}

// `where` names the row, for the reason it is refused.
template <class Record, class Where>
Record RowFromJson(const QJsonValue& value, const Where& where)
{
    if (!value.isObject())
        throw Malformed{where() + QStringLiteral(" is not an object")};
    const QJsonObject object = value.toObject();
    Record row;
    // The first field of a RecordShape is the key column; the flag is true for that one alone.
    bool key = true;
    ForEachField<Record>([&](const auto& field) {
        using Value = FieldValue<decltype(field)>;
        // Built on failure only, so a good row costs no text. The result reads like
        // Table_Exam_UserDB[4].ExamScore.
        const auto column = [&] { return where() + QLatin1Char('.') + QLatin1String(field.name); };
        const QJsonValue cell = object.value(QLatin1String(field.name));
        const bool isKey = std::exchange(key, false);
        // A missing column is undefined, which is not the same as null: a missing number keeps the
        // record's default, while a null one is refused further down.
        if (cell.isUndefined()) {
            if (isKey)
                throw Malformed{column() + QStringLiteral(" is missing")};
            // Leaves the lambda for this field only; the remaining fields are still read.
            return;
        }
        if constexpr (std::is_same_v<Value, QString>) {
            if (cell.isNull())
                row.*field.member = QString();
            else if (cell.isString())
                // An empty text stays empty, not null: the two differ in the tables.
                row.*field.member = cell.toString().isNull() ? QStringLiteral("") : cell.toString();
            else
                throw Malformed{column() + QStringLiteral(" is not a text or null")};
        } else if constexpr (std::is_same_v<Value, bool>) {
            // A flag has to be true or false in the file; 0 and 1 are refused.
            if (!cell.isBool())
                throw Malformed{column() + QStringLiteral(" is not true or false")};
            row.*field.member = cell.toBool();
        } else {
            if (!IsWholeNumber(cell))
                throw Malformed{column() + QStringLiteral(" is not a whole number")};
            row.*field.member = int(cell.toDouble());
        }
    });
    return row;
}

// Why a score of `score` right of `count` questions cannot be; empty when it can.
QString ImpossibleScore(int count, int score, bool countMayBeZero)
{
    // The returned words follow the row's name in the log, as in "Table_Exam_UserDB[2] scores 11
    // of 10 questions". 10 of 10 is possible, and where a count of 0 is allowed, the only score
    // that fits is 0.
    if (count < 0 || (count == 0 && !countMayBeZero))
        return QStringLiteral("counts %1 questions").arg(count);
    if (score < 0 || score > count)
        return QStringLiteral("scores %1 of %2 questions").arg(score).arg(count);
    return {};
}

QString ImpossibleOption(int column)
{
    return column < 1 || column > 4 ? QStringLiteral("names the option column %1").arg(column)
                                    : QString();
}

// Why a row that is shaped right cannot be one of a learner's; empty when it can.
QString Impossible(const Table_Exam_UserDB& row)
{
    return ImpossibleScore(row.ExamCount, row.ExamScore, false);
}

QString Impossible(const Table_Mixed_UserDB& row)
{
    return ImpossibleScore(row.MixedCount, row.MixedScore, false);
}

QString Impossible(const Table_Favorite_UserDB& row)
{
    const QString* options[] = {&row.ExerciseOption1, &row.ExerciseOption2, &row.ExerciseOption3,
                                &row.ExerciseOption4};
    // Must come before the lookup below: a column outside 1 to 4 would index past the four
    // options.
    const QString column = ImpossibleOption(row.ExerciseAnswer);
    if (!column.isEmpty())
        return column;
    // With ExerciseAnswer 3 this looks at options[2], which is ExerciseOption3. Null alone marks
    // an option as absent; an empty text passes.
    return options[row.ExerciseAnswer - 1]->isNull()
               ? QStringLiteral("has its answer in the empty option %1").arg(row.ExerciseAnswer)
               : QString();
}

QString Impossible(const Table_TestRun_UserDB& row)
{
    // The state is checked first, so a row with both an unknown state and a bad score is reported
    // for its state.
    if (row.TestRunState != Table_TestRun_UserDB::Running &&
        row.TestRunState != Table_TestRun_UserDB::Finished &&
        row.TestRunState != Table_TestRun_UserDB::Left)
        return QStringLiteral("has the unknown state %1").arg(row.TestRunState);
    // A pass not finished has counted nothing yet.
    return ImpossibleScore(row.TestRunCount, row.TestRunScore, true);
}

QString Impossible(const Table_Answer_UserDB& row)
{
    return ImpossibleOption(row.AnswerOption);
}

// Keys are taken as they come. A text stays a text and anything else must be a whole number, so
// true, null, 1.5 or a nested object refuses the file.
QMap<QString, QVariant> SettingsFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        throw Malformed{QStringLiteral("settings is not an object")};
    QMap<QString, QVariant> settings;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString where = QStringLiteral("settings.") + it.key();
        if (it.value().isString())
            settings.insert(it.key(), it.value().toString());
        else
            settings.insert(it.key(), IntOf(it.value(), where));
    }
    return settings;
}

ProgressFile::Refused Refuse(ProgressFile::Refusal refusal, const QString& why)
{
    return {refusal, why};
}

// Walks a file from its first byte to its last. What is wrong with the rows is kept, not
// thrown, so that the whole file is read: its format and version, which may come after the
// tables, tell first whether it is a progress file of this app at all.
class FileWalk
{
public:
    // Keeps a reference, so the reader must outlive the walk. One FileWalk serves one Walk, which
    // uses up the reader and moves the result out.
    explicit FileWalk(JsonStreamReader& json) : json_(json) {}

    std::variant<ProgressFile, ProgressFile::Refused> Walk()
    {
        // The rest is read before the file is called Foreign, so that broken JSON met on the way
        // is thrown and becomes Damaged instead.
        if (!json_.AtObject()) {
            json_.SkipValue();
            json_.ExpectEnd();
            return Refuse(ProgressFile::Refusal::Foreign,
                          QStringLiteral("no \"format\": \"%1\"").arg(ProgressFile::Format));
        }
        json_.EnterObject();
        QString key;
        QSet<QString> seen;
        while (json_.NextMember(key)) {
            // The repeated member is still consumed below, because the reader has to get past its
            // value. This holds for names the format does not know, too.
            if (seen.contains(key))
                Note(ProgressFile::Refusal::Damaged, QStringLiteral("%1 repeats").arg(key));
            seen.insert(key);
            // Tables are read row by row and unknown members skipped; only the small header values
            // are held as whole JSON values.
            if (key == QLatin1String("tables"))
                ReadTables();
            else if (key == QLatin1String("format") || key == QLatin1String("version") ||
                     key == QLatin1String("appVersion") || key == QLatin1String("exported") ||
                     key == QLatin1String("settings"))
                root_.insert(key, json_.ReadValue());
            else
                json_.SkipValue();
        }
        json_.ExpectEnd();
        return Outcome(seen.contains(QStringLiteral("tables")));
    }

private:
    // The order of the checks decides which refusal the caller sees: format, version, presence of
    // the tables, the problem noted in them, and last the settings.
    std::variant<ProgressFile, ProgressFile::Refused> Outcome(bool hasTables)
    {
        if (root_.value(QStringLiteral("format")).toString() != ProgressFile::Format)
            return Refuse(ProgressFile::Refusal::Foreign,
                          QStringLiteral("no \"format\": \"%1\"").arg(ProgressFile::Format));
        try {
            // A missing version is undefined, so IntOf throws and the file is Damaged.
            const int version =
                IntOf(root_.value(QStringLiteral("version")), QStringLiteral("version"));
            // Comes before the noted problem: a version 2 file whose rows look wrong to this
            // reader is reported as Newer, not as Damaged.
            if (version > ProgressFile::Version)
                return Refuse(ProgressFile::Refusal::Newer,
                              QStringLiteral("version %1, this app reads up to %2")
                                  .arg(version)
                                  .arg(ProgressFile::Version));
            if (version < 1)
                throw Malformed{QStringLiteral("version %1 does not exist").arg(version)};
            // Catches only an absent member; a "tables" of the wrong type was noted by ReadTables
            // and is returned next.
            if (!hasTables)
                throw Malformed{QStringLiteral("tables is not an object")};
            if (problem_)
                return *problem_;
            // toString gives an empty text for a missing value or one of another type, so these
            // two never refuse a file.
            file_.appVersion = root_.value(QStringLiteral("appVersion")).toString();
            file_.exported = root_.value(QStringLiteral("exported")).toString();
            const QJsonValue settings = root_.value(QStringLiteral("settings"));
            if (!settings.isUndefined())
                file_.settings = SettingsFromJson(settings);
            // A member is not moved by a plain return; without std::move every list would be
            // copied into the variant.
            return std::move(file_);
        } catch (const Malformed& malformed) {
            return Refuse(ProgressFile::Refusal::Damaged, malformed.why);
        }
    }

    // The first problem wins. Once it is set, ReadTable adds no more rows, so the tables emptied
    // here stay empty.
    void Note(ProgressFile::Refusal refusal, const QString& why)
    {
        if (!problem_)
            problem_ = Refuse(refusal, why);
        // Rows of a refused file are of no use; they are not kept.
        file_.tables = {};
    }

    void ReadTables()
    {
        if (!json_.AtObject()) {
            Note(ProgressFile::Refusal::Damaged, QStringLiteral("tables is not an object"));
            json_.SkipValue();
            return;
        }
        json_.EnterObject();
        QString name;
        QSet<QString> seen;
        while (json_.NextMember(name)) {
            bool known = false;
            // Each list is offered the name and the one whose table matches reads the value. The
            // early return passes over a single list, not the whole loop.
            file_.tables.ForEachTable([&](auto& rows) {
                using Record = typename std::remove_cvref_t<decltype(rows)>::value_type;
                if (name != TableName<Record>())
                    return;
                known = true;
                // The second table is still read, to move the reader past it, but its rows are
                // dropped because a problem is now set.
                if (seen.contains(name))
                    Note(ProgressFile::Refusal::Damaged, QStringLiteral("%1 repeats").arg(name));
                seen.insert(name);
                ReadTable(rows);
            });
            // A table this version does not know.
            if (!known)
                json_.SkipValue();
        }
    }

    template <class Record>
    void ReadTable(QList<Record>& rows)
    {
        const QLatin1String name = TableName<Record>();
        if (!json_.AtArray()) {
            Note(ProgressFile::Refusal::Damaged, QStringLiteral("%1 is not an array").arg(name));
            json_.SkipValue();
            return;
        }
        json_.EnterArray();
        QSet<int> keys;
        for (qsizetype i = 0; json_.NextElement(); ++i) {
            // The value is taken before the test for a problem, since skipping it would leave the
            // reader standing on the same row.
            const QJsonValue value = json_.ReadValue();
            if (problem_)
                continue;
            // Rows count from 0, so the third one is named [2].
            const auto where = [&] { return QStringLiteral("%1[%2]").arg(name).arg(i); };
            try {
                Record row = RowFromJson<Record>(value, where);
                // Relies on the first field of each RecordShape being a whole-number key, the same
                // field RowFromJson insists on.
                const int key = row.*std::get<0>(RecordShape<Record>::fields).member;
                // Two rows with ExamID 3 refuse the file, rather than one silently replacing the
                // other.
                if (keys.contains(key))
                    throw Malformed{where() + QStringLiteral(" repeats the key %1").arg(key)};
                keys.insert(key);
                // Runs on a fully converted row; the record's type picks the overload, so a new
                // table needs an Impossible of its own.
                const QString impossible = Impossible(row);
                if (!impossible.isEmpty())
                    Note(ProgressFile::Refusal::Impossible,
                         where() + QLatin1Char(' ') + impossible);
                else
                    rows.append(std::move(row));
            } catch (const Malformed& malformed) {
                // Caught per row so that the loop reads on to the end of the file, where the
                // version may still turn the verdict into Newer.
                Note(ProgressFile::Refusal::Damaged, malformed.why);
            }
        }
    }

    JsonStreamReader& json_;
    QJsonObject root_;
    ProgressFile file_;
    // Set through Note alone, and returned only once format and version are accepted.
    std::optional<ProgressFile::Refused> problem_;
};
} // namespace

// Each table gets an array, even one without rows. QJsonObject keeps its members sorted by name,
// so "tables" is written before "version"; the reader therefore cannot count on the header coming
// first.
QByteArray ProgressFile::ToJson() const
{
    QJsonObject tableObject;
    tables.ForEachTable([&](const auto& rows) {
        using Record = typename std::remove_cvref_t<decltype(rows)>::value_type;
        QJsonArray array;
        for (const Record& row : rows)
            array.append(RowToJson(row));
        tableObject.insert(TableName<Record>(), array);
    });
    QJsonObject settingObject;
    // An int becomes a number and a QString a text, the two kinds SettingsFromJson takes back.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        settingObject.insert(it.key(), QJsonValue::fromVariant(it.value()));
    const QJsonObject root{
        {QStringLiteral("format"), Format},         {QStringLiteral("version"), Version},
        {QStringLiteral("appVersion"), appVersion}, {QStringLiteral("exported"), exported},
        {QStringLiteral("tables"), tableObject},    {QStringLiteral("settings"), settingObject}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Turns only the reader's own Malformed into a refusal; any other exception from `onRead` goes
// through to the caller.
std::variant<ProgressFile, ProgressFile::Refused>
ProgressFile::Read(QIODevice& device, const std::function<void(qint64)>& onRead)
{
    JsonStreamReader json(device, onRead);
    try {
        return FileWalk(json).Walk();
    } catch (const JsonStreamReader::Malformed& malformed) {
        return Refuse(Refusal::Damaged, QStringLiteral("not JSON: ") + malformed.why);
    }
}

std::variant<ProgressFile, ProgressFile::Refused>
ProgressFile::Load(const QString& path, const std::function<void(qint64)>& onRead)
{
    // Opening a pipe or a device waits for a writer that may never come.
    const QFileInfo info(path);
    // A path that does not exist passes this test on purpose: open then fails and supplies the
    // system's reason.
    if (info.exists() && !info.isFile())
        return Refuse(Refusal::Unreadable, QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(Refusal::Unreadable, file.errorString());
    // A file of exactly 268435456 bytes (256 * 1024 * 1024) is still read; one byte more is
    // refused.
    if (file.size() > MaxBytes)
        return Refuse(Refusal::Damaged,
                      QStringLiteral("%1 bytes, more than a progress file has").arg(file.size()));
    // The size above is what the system reported before reading; counting again stops a file that
    // yields more than that. The exception is of the type Read catches, so it ends as Damaged.
    std::variant<ProgressFile, Refused> read = Read(file, [&onRead](qint64 bytes) {
        if (bytes > MaxBytes)
            throw JsonStreamReader::Malformed{
                QStringLiteral("more bytes than a progress file has")};
        if (onRead)
            onRead(bytes);
    });
    // A read that fails midway looks like JSON cut short. The device's error is asked for last and
    // replaces that verdict, so a failing disk gives Unreadable rather than Damaged.
    if (file.error() != QFileDevice::NoError)
        return Refuse(Refusal::Unreadable, file.errorString());
    return read;
}

QString ProgressFile::Save(const QString& path) const
{
    QSaveFile file(path);
    // Where the system gives no folder to write beside the file (a document picked on a phone),
    // it is written in place.
    file.setDirectWriteFallback(true);
    const QByteArray bytes = ToJson();
    // Each step runs only if the one before succeeded, and a short write counts as a failure.
    // Without commit, QSaveFile does not put its temporary file in the place of the old one. An
    // empty result means saved.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}
