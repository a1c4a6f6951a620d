#pragma once

#include <QString>

// Small settings and counters that change at run time. Every write is stored at once: nothing
// is saved at exit.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;
    virtual int GetInt(const QString& key, int defaultValue) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
};
