/*
 * Turns the user tables and settings into JSON and back, through the field lists of RecordShape,
 * so one pair of row functions serves every record type. Saving runs ToJson and then writes the
 * bytes; loading checks the size, then FromJson checks syntax, format, version and shape in that
 * order. The helpers that read throw Malformed at the first bad value, naming its place, and
 * FromJson turns that into a refusal, so a caller gets either a whole ProgressFile or a reason,
 * not a partly filled one.
 */
#include "ProgressFile.h"

#include "RecordShape.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {
// Fields reach the lambdas as const references, which have no nested types, so the reference and
// const are stripped before Type is looked up.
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
        // A null text is written as JSON null and an empty one as an empty string, which lets
        // RowFromJson tell them apart again.
        if constexpr (std::is_same_v<FieldValue<decltype(field)>, QString>)
            object.insert(QLatin1String(field.name),
                          value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value));
        else
            object.insert(QLatin1String(field.name), value);
    });
    return object;
}

int IntOf(const QJsonValue& value, const QString& where)
{
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number ||
        number < double(std::numeric_limits<int>::min()) ||
        number > double(std::numeric_limits<int>::max()))
        throw Malformed{where + QStringLiteral(" is not a whole number")};
    return int(number);
}

template <class Record>
Record RowFromJson(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        throw Malformed{where + QStringLiteral(" is not an object")};
    const QJsonObject object = value.toObject();
    Record row;
    bool key = true;
    ForEachField<Record>([&](const auto& field) {
        using Value = FieldValue<decltype(field)>;
        const QString column = where + QLatin1Char('.') + QLatin1String(field.name);
        const QJsonValue cell = object.value(QLatin1String(field.name));
        // True for the first field visited and false from then on: the first field of a
        // RecordShape is its key, as TableFromJson also assumes.
        const bool isKey = std::exchange(key, false);
        if (cell.isUndefined()) {
            if (isKey)
                throw Malformed{column + QStringLiteral(" is missing")};
            // Leaves the lambda, not the function: this field keeps its default and the next one
            // is read.
            return;
        }
        if constexpr (std::is_same_v<Value, QString>) {
            if (cell.isNull())
                row.*field.member = QString();
            else if (cell.isString())
                // An empty text stays empty, not null: the two differ in the tables.
                row.*field.member = cell.toString().isNull() ? QStringLiteral("") : cell.toString();
            else
                throw Malformed{column + QStringLiteral(" is not a text or null")};
        } else if constexpr (std::is_same_v<Value, bool>) {
            if (!cell.isBool())
                throw Malformed{column + QStringLiteral(" is not true or false")};
            row.*field.member = cell.toBool();
        } else {
            row.*field.member = IntOf(cell, column);
        }
    });
    return row;
}

template <class Record>
QList<Record> TableFromJson(const QJsonObject& tables)
{
    const QLatin1String name = TableName<Record>();
    const QJsonValue value = tables.value(name);
    // A table the writer did not have yet.
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        throw Malformed{QStringLiteral("%1 is not an array").arg(name)};
    QList<Record> rows;
    QSet<int> keys;
    const QJsonArray array = value.toArray();
    // The index goes into the place name, so a fault in the third row reads like
    // Table_Exam_UserDB[2].ExamID is missing.
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString where = QStringLiteral("%1[%2]").arg(name).arg(i);
        rows.append(RowFromJson<Record>(array.at(i), where));
        const int key = rows.constLast().*std::get<0>(RecordShape<Record>::fields).member;
        // Two rows with one key refuse the file, as nothing tells which of them counts.
        if (keys.contains(key))
            throw Malformed{where + QStringLiteral(" repeats the key %1").arg(key)};
        keys.insert(key);
    }
    return rows;
}

// Settings have no fixed list of keys, so each is taken by its JSON type: a text stays a QString,
// anything else must pass IntOf. A boolean or null therefore refuses the file; a file without
// settings gives an empty map.
QMap<QString, QVariant> SettingsFromJson(const QJsonValue& value)
{
    if (value.isUndefined())
        return {};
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
} // namespace

QByteArray ProgressFile::ToJson() const
{
    QJsonObject tableObject;
    // The lambda is instantiated for each table's list and takes the record type from it. A table
    // without rows is still written, as an empty array.
    tables.ForEachTable([&](const auto& rows) {
        using Record = typename std::remove_cvref_t<decltype(rows)>::value_type;
        QJsonArray array;
        for (const Record& row : rows)
            array.append(RowToJson(row));
        tableObject.insert(TableName<Record>(), array);
    });
    QJsonObject settingObject;
    for (auto it = settings.begin(); it != settings.end(); ++it)
        settingObject.insert(it.key(), QJsonValue::fromVariant(it.value()));
    const QJsonObject root{
        {QStringLiteral("format"), Format},         {QStringLiteral("version"), Version},
        {QStringLiteral("appVersion"), appVersion}, {QStringLiteral("exported"), exported},
        {QStringLiteral("tables"), tableObject},    {QStringLiteral("settings"), settingObject}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<ProgressFile, ProgressFile::Refused> ProgressFile::FromJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Refuse(
            Refusal::Damaged,
            QStringLiteral("not JSON at byte %1: %2").arg(error.offset).arg(error.errorString()));
    // For a document that is not an object this is an empty object, so the lookup below is
    // harmless.
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != Format)
        return Refuse(Refusal::Foreign, QStringLiteral("no \"format\": \"%1\"").arg(Format));
    try {
        const int version = IntOf(root.value(QStringLiteral("version")), QStringLiteral("version"));
        // Tested before the tables are looked at: a later format may shape them differently, and
        // should be reported as newer rather than damaged.
        if (version > Version)
            return Refuse(
                Refusal::Newer,
                QStringLiteral("version %1, this app reads up to %2").arg(version).arg(Version));
        if (version < 1)
            throw Malformed{QStringLiteral("version %1 does not exist").arg(version)};
        const QJsonValue tables = root.value(QStringLiteral("tables"));
        if (!tables.isObject())
            throw Malformed{QStringLiteral("tables is not an object")};
        // Filled locally, so a Malformed thrown at a later table discards the rows already read.
        ProgressFile file;
        file.appVersion = root.value(QStringLiteral("appVersion")).toString();
        file.exported = root.value(QStringLiteral("exported")).toString();
        file.tables.ForEachTable([&](auto& rows) {
            using Record = typename std::remove_cvref_t<decltype(rows)>::value_type;
            rows = TableFromJson<Record>(tables.toObject());
        });
        file.settings = SettingsFromJson(root.value(QStringLiteral("settings")));
        return file;
    } catch (const Malformed& malformed) {
        return Refuse(Refusal::Damaged, malformed.why);
    }
}

std::variant<ProgressFile, ProgressFile::Refused> ProgressFile::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(Refusal::Unreadable, file.errorString());
    if (file.size() > MaxBytes)
        return Refuse(Refusal::Damaged,
                      QStringLiteral("%1 bytes, more than a progress file has").arg(file.size()));
    // Asks for one byte over the limit, so that a file that grew after the size test, or whose
    // size was not reported in full, shows up as too large instead of being silently cut at
    // MaxBytes.
    const QByteArray bytes = file.read(MaxBytes + 1);
    // Checked before parsing, since a failed read would otherwise look like damaged JSON.
    if (file.error() != QFileDevice::NoError)
        return Refuse(Refusal::Unreadable, file.errorString());
    if (bytes.size() > MaxBytes)
        return Refuse(Refusal::Damaged, QStringLiteral("more bytes than a progress file has"));
    return FromJson(bytes);
}

QString ProgressFile::Save(const QString& path) const
{
    QSaveFile file(path);
    // Where the system gives no folder to write beside the file (a document picked on a phone),
    // it is written in place.
    file.setDirectWriteFallback(true);
    const QByteArray bytes = ToJson();
    // The steps run left to right and stop at the first failure. A short write counts as one, and
    // commit comes last because the finished bytes take the file's place only there when a
    // temporary file is used.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    // An empty text tells the caller that the save succeeded.
    return {};
}
