/*
 * Resolves an asset name to one location, a replacement on disk or the built-in resource, and does
 * its reading and path lookups through that. A replacement therefore counts from the next call on.
 */
#include "PackageAppFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

PackageAppFiles::PackageAppFiles(QString dataPath) : dataPath_(std::move(dataPath))
{
    QDir().mkpath(dataPath_);
}

void PackageAppFiles::OverrideAsset(const QString& name, const QString& filePath)
{
    overrides_.insert(name, filePath);
}

QString PackageAppFiles::AssetLocation(const QString& name) const
{
    return overrides_.value(name, QStringLiteral(":/assets/") + name);
}

std::optional<QByteArray> PackageAppFiles::ReadPackageAsset(const QString& name) const
{
    return ReadPackageAssetStart(name, -1);
}

std::optional<QByteArray> PackageAppFiles::ReadPackageAssetStart(const QString& name,
                                                                 qint64 length) const
{
    QFile file(AssetLocation(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A negative length asks for the whole asset. A positive one is an upper limit: asking 16
    // bytes of a 10-byte asset gives 10, not a failure.
    QByteArray bytes = length < 0 ? file.readAll() : file.read(length);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> PackageAppFiles::PackageAssetFile(const QString& name) const
{
    const QString location = AssetLocation(name);
    const QFileInfo file(location);
    // QFile can read a ":/" resource, but it is no file on disk, so there is no path to give.
    if (location.startsWith(QLatin1Char(':')) || !file.isFile() || !file.isReadable())
        return std::nullopt;
    return location;
}

QString PackageAppFiles::DefaultDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
