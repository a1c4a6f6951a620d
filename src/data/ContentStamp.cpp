/*
 * Judges a course file by its first 100 bytes and computes the hash that a compiled course carries
 * there. CoversFile builds on IsCompiled, and both look only at bytes the caller has read;
 * ContentHash alone needs an open database. Nothing is kept between calls.
 */
#include "ContentStamp.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QtEndian>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <stdexcept>

namespace {
// Offsets in the SQLite file header.
constexpr int kWriteVersion = 18;
constexpr int kReadVersion = 19;
constexpr int kPageSize = 16;
constexpr int kChangeCounter = 24;
constexpr int kPageCount = 28;
constexpr int kVersionValidFor = 92;
constexpr int kApplicationId = 68;
constexpr char kRollbackJournal = 1;

quint32 BigEndian(const QByteArray& header, int offset)
{
    return qFromBigEndian<quint32>(header.constData() + offset);
}
} // namespace

bool ContentStamp::IsCompiled(const QByteArray& header)
{
    static const QByteArray magic("SQLite format 3\0", 16);
    // The size is tested first, so the fixed offsets read after it stay inside the header.
    return header.size() == HeaderSize && header.startsWith(magic) &&
           BigEndian(header, kApplicationId) == quint32(CompiledCourse) &&
           BigEndian(header, kChangeCounter) == 1 && header[kWriteVersion] == kRollbackJournal &&
           header[kReadVersion] == kRollbackJournal;
}

bool ContentStamp::CoversFile(const QByteArray& header, qint64 fileSize)
{
    // SQLite's page count holds only while this field equals the change counter, which IsCompiled
    // requires to be 1.
    if (!IsCompiled(header) || BigEndian(header, kVersionValidFor) != 1)
        return false;
    const quint16 size = qFromBigEndian<quint16>(header.constData() + kPageSize);
    // 65536 does not fit the 16-bit field, so the format stores it as 1.
    const qint64 pageSize = size == 1 ? 65536 : size;
    return pageSize >= 512 && qint64(BigEndian(header, kPageCount)) * pageSize == fileSize;
}

qint32 ContentStamp::ContentHash(SQLite::Database& db, const std::atomic<bool>* stop)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Type and length go before each value, so "ab","c" and "a","bc" hash differently: "ab" enters
    // as 3:2:ab.
    const auto add = [&hash](int type, const QByteArray& value) {
        hash.addData(QByteArray::number(type) + ':' + QByteArray::number(value.size()) + ':');
        hash.addData(value);
    };
    QStringList tables;
    SQLite::Statement schema(db, "select type, name, sql from sqlite_master order by type, name");
    while (schema.executeStep()) {
        for (int c = 0; c < 3; ++c)
            add(SQLite::TEXT, QByteArray(schema.getColumn(c).getText()));
        if (schema.getColumn(0).getString() == "table")
            tables << QString::fromStdString(schema.getColumn(1).getString());
    }
    for (const QString& table : tables) {
        SQLite::Statement rows(
            db, QStringLiteral("select * from \"%1\" order by rowid").arg(table).toStdString());
        while (rows.executeStep()) {
            // Tested at each row; throwing keeps a partial hash from being returned.
            if (stop && *stop)
                throw std::runtime_error("stopped");
            for (int c = 0; c < rows.getColumnCount(); ++c) {
                const SQLite::Column column = rows.getColumn(c);
                // A null enters as 5:0: and an empty text as 3:0:, so the two stay distinct.
                add(column.getType(), QByteArray(column.getText()));
            }
        }
    }
    // The first four of the 32 hash bytes, signed like user_version.
    return qFromBigEndian<qint32>(hash.result().constData());
}
