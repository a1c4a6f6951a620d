#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>

namespace SQLite {
class Database;
}

// How start-up tells a packaged course from the copy in the data folder without reading either
// in full. The course compiler marks its output in the SQLite header (the first 100 bytes):
// application_id says "compiled course", user_version holds a hash of every table and row.
// Two compiled courses are the same content when their headers are equal; the header also
// carries the page count and schema cookie, so a collision of the hash alone changes nothing.
//
// A header counts as compiled only as the compiler left it: written once, in rollback-journal
// mode. A compiled file changed later by another tool keeps the mark but not its write count,
// so it is compared in full like any file without a mark.
//
// The hash also tells whether a copy still holds the rows it was compiled with: damage that
// leaves every page readable (a changed byte in a text) changes it.
//
//     if (ContentStamp::IsCompiled(packageHead) && packageHead == copyHead) ... // same course
class ContentStamp
{
public:
    static constexpr qint64 HeaderSize = 100;
    // "Crs1"
    static constexpr qint32 CompiledCourse = 0x43727331;

    static bool IsCompiled(const QByteArray& header);
    // The page count of a compiled header covers exactly `fileSize` bytes: a copy cut short or
    // grown is found without reading it.
    static bool CoversFile(const QByteArray& header, qint64 fileSize);
    // A hash of every table and index definition and every row, in a fixed order: what the
    // compiler stores as user_version. Throws std::runtime_error once `stop` is set.
    static qint32 ContentHash(SQLite::Database& db, const std::atomic<bool>* stop = nullptr);
};
