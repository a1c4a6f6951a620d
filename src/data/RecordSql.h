#pragma once

#include "RecordShape.h"

#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <type_traits>

// SQL built from a record's shape, so column lists are written once: in RecordShape.h.
namespace RecordSql {
inline QString Quoted(const char* name)
{
    return QStringLiteral("\"%1\"").arg(QLatin1String(name));
}

template <class Record> QString Table()
{
    return Quoted(RecordShape<Record>::table);
}

template <class Record> QString ColumnList()
{
    QStringList columns;
    for (const auto& field : RecordShape<Record>::fields)
        columns << Quoted(field.name);
    return columns.join(QLatin1Char(','));
}

// "select <all columns> from <table>", with "where <column> = ?" when a column is given.
template <class Record> QString Select(const char* column)
{
    QString sql = QStringLiteral("select %1 from %2").arg(ColumnList<Record>(), Table<Record>());
    if (column)
        sql += QStringLiteral(" where %1 = ?").arg(Quoted(column));
    return sql;
}

// "create table if not exists" with "integer" for int and bool and `textType` for strings; the
// first column is the key when `firstIsKey`.
template <class Record> QString CreateTableStatement(const QString& textType, bool firstIsKey)
{
    QStringList declarations;
    bool first = true;
    for (const auto& field : RecordShape<Record>::fields) {
        const bool isText = std::holds_alternative<QString Record::*>(field.member);
        QString declaration = Quoted(field.name) + QLatin1Char(' ') +
                              (isText ? textType : QStringLiteral("integer")) + QLatin1Char(' ');
        if (std::exchange(first, false) && firstIsKey)
            declaration += QStringLiteral("primary key not null ");
        declarations << declaration;
    }
    return QStringLiteral("create table if not exists %1(\n%2)")
        .arg(Table<Record>(), declarations.join(QStringLiteral(",\n")));
}

template <class Record> Record Read(SQLite::Statement& query)
{
    Record record;
    int index = 0;
    for (const auto& field : RecordShape<Record>::fields) {
        SQLite::Column column = query.getColumn(index++);
        std::visit(
            [&](auto member) {
                using Member = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Member, QString>)
                    record.*member =
                        column.isNull() ? QString() : QString::fromUtf8(column.getText());
                else if constexpr (std::is_same_v<Member, bool>)
                    record.*member = column.getInt() != 0;
                else
                    record.*member = column.getInt();
            },
            field.member);
    }
    return record;
}

template <class Record> void Insert(SQLite::Database& database, const Record& record)
{
    QStringList marks;
    for (std::size_t i = 0; i < std::size(RecordShape<Record>::fields); ++i)
        marks << QStringLiteral("?");
    SQLite::Statement insert(
        database, QStringLiteral("insert into %1(%2) values (%3)")
                      .arg(Table<Record>(), ColumnList<Record>(), marks.join(QLatin1Char(',')))
                      .toStdString());
    int index = 1;
    for (const auto& field : RecordShape<Record>::fields) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Member = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Member, QString>) {
                    if (value.isNull())
                        insert.bind(index);
                    else
                        insert.bind(index, value.toStdString());
                } else {
                    insert.bind(index, int(value));
                }
            },
            field.member);
        ++index;
    }
    insert.exec();
}
} // namespace RecordSql
