#include "SettingsPreferenceStore.h"

#include "DebugLog.h"

SettingsPreferenceStore::SettingsPreferenceStore(const QString& filePath)
    : settings_(filePath, QSettings::IniFormat)
{
}

int SettingsPreferenceStore::GetInt(const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = settings_.value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

void SettingsPreferenceStore::SetInt(const QString& key, int value)
{
    Store(key, value);
}

QString SettingsPreferenceStore::GetString(const QString& key, const QString& defaultValue) const
{
    return settings_.value(key, defaultValue).toString();
}

void SettingsPreferenceStore::SetString(const QString& key, const QString& value)
{
    Store(key, value);
}

void SettingsPreferenceStore::Store(const QString& key, const QVariant& value)
{
    settings_.setValue(key, value);
    // QSettings writes through a temporary file and a rename, so a failed write keeps the old file.
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        DebugLog::Write(
            QStringLiteral("Could not store the setting %1 in %2").arg(key, settings_.fileName()));
}
