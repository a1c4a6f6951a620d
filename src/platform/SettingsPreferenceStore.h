#pragma once

#include "PreferenceStore.h"

#include <QMap>
#include <QVariant>

// The preference store as an INI file in the persistent data folder.
//
// The values live in memory; each change writes the whole file beside the old one and renames
// it into place, so a crash mid-write leaves the old file or the new one, never a part. A file
// that cannot be read (not INI, not UTF-8) is kept aside under a new name, never deleted, and
// the store starts from the defaults.
class SettingsPreferenceStore : public PreferenceStore
{
public:
    explicit SettingsPreferenceStore(const QString& filePath);
    int GetInt(const QString& key, int defaultValue) const override;
    void SetInt(const QString& key, int value) override;
    QString GetString(const QString& key, const QString& defaultValue) const override;
    void SetString(const QString& key, const QString& value) override;

private:
    void Load();
    void KeepUnreadableAside();
    void Store(const QString& key, const QVariant& value);
    // Writes `values` as the whole file; the errno of the failed step, or 0 when it went through
    // (-1 when a step failed without one).
    int Write(const QMap<QString, QVariant>& values) const;

    QString filePath_;
    QString folder_;
    QMap<QString, QVariant> values_;
};
