#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Where the app keeps its files and how it reads what ships inside its package.
class AppFiles
{
public:
    virtual ~AppFiles() = default;
    // The persistent data folder; it exists once the app runs.
    virtual QString PersistentDataPath() const = 0;
    // The bytes of a file of the package's assets, or nothing when the package has no such file
    // or it cannot be read.
    virtual std::optional<QByteArray> ReadPackageAsset(const QString& name) const = 0;
    // The first `length` bytes of a package asset (fewer when it is shorter), read without the
    // rest; nothing when it cannot be read.
    virtual std::optional<QByteArray> ReadPackageAssetStart(const QString& name,
                                                            qint64 length) const = 0;
};
