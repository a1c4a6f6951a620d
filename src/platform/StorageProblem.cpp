#include "StorageProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Less than this left and a write that failed for no stated reason failed for want of space:
// SQLite and the settings need a few pages, not a byte.
constexpr unsigned long long kAlmostFull = 256 * 1024;

// The folder, or the nearest folder above it that exists, when it could not be made.
QString Existing(const QString& folder)
{
    QFileInfo info(folder);
    while (!info.exists() && !info.isRoot() && !info.absolutePath().isEmpty() &&
           info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return info.absoluteFilePath();
}

StorageProblem::Kind Probe(const QString& folder)
{
    const QByteArray path = QFile::encodeName(Existing(folder));
    struct statvfs disk = {};
    if (::statvfs(path.constData(), &disk) != 0)
        return StorageProblem::Kind::Unknown;
    if ((disk.f_flag & ST_RDONLY) != 0 || ::access(path.constData(), W_OK) != 0)
        return StorageProblem::Kind::ReadOnly;
    if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kAlmostFull)
        return StorageProblem::Kind::Full;
    return StorageProblem::Kind::Unknown;
}
} // namespace

StorageProblem::Kind StorageProblem::Of(int systemError, const QString& folder)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return Kind::Full;
    case EROFS:
    case EACCES:
    case EPERM:
        return Kind::ReadOnly;
    default:
        return Probe(folder);
    }
}

QString StorageProblem::Words(Kind kind, const QString& folder)
{
    switch (kind) {
    case Kind::Full:
        return QStringLiteral("The data folder %1 is full.").arg(QDir::toNativeSeparators(folder));
    case Kind::ReadOnly:
        return QStringLiteral("The data folder %1 is read-only.")
            .arg(QDir::toNativeSeparators(folder));
    case Kind::Unknown:
        break;
    }
    return {};
}
