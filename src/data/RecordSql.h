#pragma once

#include "RecordShape.h"

#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <type_traits>
#include <utility>

// SQL built from a record's shape, so column lists are written once: in RecordShape.h.
namespace RecordSql {
template <class Field>
using FieldValue = typename std::remove_cvref_t<Field>::Type;

inline QString Quoted(const char* name)
{
    return QStringLiteral("\"%1\"").arg(QLatin1String(name));
}

template <class Record>
QString Table()
{
    return Quoted(RecordShape<Record>::table);
}

template <class Record>
QString ColumnList()
{
    QStringList columns;
    ForEachField<Record>([&](const auto& field) { columns << Quoted(field.name); });
    return columns.join(QLatin1Char(','));
}

// "select <all columns> from <table>", with "where <column> = ?" when a column is given.
template <class Record>
QString Select(const char* column)
{
    QString sql = QStringLiteral("select %1 from %2").arg(ColumnList<Record>(), Table<Record>());
    if (column)
        sql += QStringLiteral(" where %1 = ?").arg(Quoted(column));
    return sql;
}

// The column type of a field: `textType` for strings, "real" for doubles, else "integer".
template <class Field>
QString ColumnType(const QString& textType)
{
    if constexpr (std::is_same_v<FieldValue<Field>, QString>)
        return textType;
    else if constexpr (std::is_same_v<FieldValue<Field>, double>)
        return QStringLiteral("real");
    else
        return QStringLiteral("integer");
}

// "create table if not exists" with the fields' column types; the first column is the key when
// `firstIsKey`.
template <class Record>
QString CreateTableStatement(const QString& textType, bool firstIsKey)
{
    QStringList declarations;
    bool first = true;
    ForEachField<Record>([&](const auto& field) {
        QString declaration = Quoted(field.name) + QLatin1Char(' ') +
                              ColumnType<decltype(field)>(textType) + QLatin1Char(' ');
        if (std::exchange(first, false) && firstIsKey)
            declaration += QStringLiteral("primary key not null ");
        declarations << declaration;
    });
    return QStringLiteral("create table if not exists %1(\n%2)")
        .arg(Table<Record>(), declarations.join(QStringLiteral(",\n")));
}

template <class Record>
Record Read(SQLite::Statement& query)
{
    Record record;
    int index = 0;
    ForEachField<Record>([&](const auto& field) {
        using Value = FieldValue<decltype(field)>;
        SQLite::Column column = query.getColumn(index++);
        if constexpr (std::is_same_v<Value, QString>)
            record.*field.member =
                column.isNull() ? QString() : QString::fromUtf8(column.getText());
        else if constexpr (std::is_same_v<Value, bool>)
            record.*field.member = column.getInt() != 0;
        else if constexpr (std::is_same_v<Value, double>)
            record.*field.member = column.getDouble();
        else
            record.*field.member = column.getInt();
    });
    return record;
}

// "insert into <table>(<all columns>) values (?, ...)", for Bind. Without `withKey` the first
// column (an integer key) is left out, and the database gives it the next rowid. With
// `orReplace` a row of the same key is replaced.
template <class Record>
QString InsertStatement(bool withKey = true, bool orReplace = false)
{
    QStringList columns, marks;
    bool key = true;
    ForEachField<Record>([&](const auto& field) {
        if (std::exchange(key, false) && !withKey)
            return;
        columns << Quoted(field.name);
        marks << QStringLiteral("?");
    });
    return QStringLiteral("insert %1into %2(%3) values (%4)")
        .arg(orReplace ? QStringLiteral("or replace ") : QString(), Table<Record>(),
             columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// Binds every field of the record, in column order (the key only `withKey`, as the statement
// of InsertStatement); a null text binds NULL.
template <class Record>
void Bind(SQLite::Statement& statement, const Record& record, bool withKey = true)
{
    int index = 1;
    bool key = true;
    ForEachField<Record>([&](const auto& field) {
        if (std::exchange(key, false) && !withKey)
            return;
        const auto& value = record.*field.member;
        if constexpr (std::is_same_v<FieldValue<decltype(field)>, QString>) {
            if (value.isNull())
                statement.bind(index);
            else
                statement.bind(index, value.toStdString());
        } else if constexpr (std::is_same_v<FieldValue<decltype(field)>, double>) {
            statement.bind(index, value);
        } else {
            statement.bind(index, int(value));
        }
        ++index;
    });
}

template <class Record>
void Insert(SQLite::Database& database, const Record& record)
{
    SQLite::Statement insert(database, InsertStatement<Record>().toStdString());
    Bind(insert, record);
    insert.exec();
}
} // namespace RecordSql
