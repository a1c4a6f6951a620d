#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class DatabaseConnection;

// Where the app keeps its files and how it reads what ships inside its package. It also holds the
// database connections kept open on those files, which only the data service uses.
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
    // The plain file on disk a package asset is read from, when it is one (a course given with
    // --content), so the kernel can copy it without the bytes passing through the app.
    virtual std::optional<QString> PackageAssetFile(const QString&) const { return std::nullopt; }

private:
    friend class DataService;
    // The connections the data service keeps open on the databases of this folder, by path. They
    // close with this object, so a new run on the same folder opens its own.
    mutable QHash<QString, std::shared_ptr<DatabaseConnection>> databaseConnections_;
};
