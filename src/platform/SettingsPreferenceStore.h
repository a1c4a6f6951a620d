#pragma once

#include "PreferenceStore.h"

#include <QSettings>

// The preference store as an INI file in the persistent data folder.
class SettingsPreferenceStore : public PreferenceStore
{
public:
    explicit SettingsPreferenceStore(const QString& filePath);
    int GetInt(const QString& key, int defaultValue) const override;
    void SetInt(const QString& key, int value) override;
    QString GetString(const QString& key, const QString& defaultValue) const override;
    void SetString(const QString& key, const QString& value) override;

private:
    void Store(const QString& key, const QVariant& value);
    mutable QSettings settings_;
};
