#pragma once

#include <QByteArray>
#include <QtGlobal>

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
//     if (ContentStamp::IsCompiled(packageHead) && packageHead == copyHead) ... // same course
class ContentStamp
{
public:
    static constexpr qint64 HeaderSize = 100;
    // "Crs1"
    static constexpr qint32 CompiledCourse = 0x43727331;

    static bool IsCompiled(const QByteArray& header);
};
