#include "ContentStamp.h"

#include <QtEndian>

namespace {
// Offsets in the SQLite file header.
constexpr int kWriteVersion = 18;
constexpr int kReadVersion = 19;
constexpr int kChangeCounter = 24;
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
    return header.size() == HeaderSize && header.startsWith(magic) &&
           BigEndian(header, kApplicationId) == quint32(CompiledCourse) &&
           BigEndian(header, kChangeCounter) == 1 && header[kWriteVersion] == kRollbackJournal &&
           header[kReadVersion] == kRollbackJournal;
}
