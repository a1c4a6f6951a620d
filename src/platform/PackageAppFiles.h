#pragma once

#include "AppFiles.h"

#include <QMap>

// Assets come from the Qt resources under ":/assets"; single assets can be replaced by files on
// disk (the --content option replaces Data.db).
class PackageAppFiles : public AppFiles
{
public:
    explicit PackageAppFiles(QString dataPath);
    void OverrideAsset(const QString& name, const QString& filePath);
    QString PersistentDataPath() const override { return dataPath_; }
    std::optional<QByteArray> ReadPackageAsset(const QString& name) const override;
    std::optional<QByteArray> ReadPackageAssetStart(const QString& name,
                                                    qint64 length) const override;
    std::optional<QString> PackageAssetFile(const QString& name) const override;
    // The file an asset is read from.
    QString AssetLocation(const QString& name) const;

    // The platform's persistent folder for this app, or the --data-dir given.
    static QString DefaultDataPath();

private:
    QString dataPath_;
    QMap<QString, QString> overrides_;
};
