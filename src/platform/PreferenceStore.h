#pragma once

#include "Setting.h"
#include "StorageProblem.h"

#include <QString>
#include <functional>
#include <utility>

// Small settings and counters that change at run time. Every write is stored at once: nothing
// is saved at exit. A write that cannot be stored changes nothing, neither the file nor what
// the store answers, and is told to the failure listener.
class PreferenceStore
{
public:
    using FailureListener = std::function<void(StorageProblem::Kind)>;

    virtual ~PreferenceStore() = default;
    virtual int GetInt(const QString& key, int defaultValue) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;

    int Get(const IntSetting& setting) const
    {
        return GetInt(setting.Name(), setting.defaultValue);
    }
    void Set(const IntSetting& setting, int value) { SetInt(setting.Name(), value); }
    QString Get(const TextSetting& setting) const
    {
        return GetString(setting.Name(), QString::fromUtf8(setting.defaultValue));
    }
    void Set(const TextSetting& setting, const QString& value) { SetString(setting.Name(), value); }
    // Whether the setting holds a value of its own rather than its default.
    bool IsSet(const Setting& setting) const
    {
        return !GetString(setting.Name(), QString()).isNull();
    }

    void SetFailureListener(FailureListener listener) { failureListener_ = std::move(listener); }

protected:
    void TellFailure(StorageProblem::Kind kind) const
    {
        if (failureListener_)
            failureListener_(kind);
    }

private:
    FailureListener failureListener_;
};
