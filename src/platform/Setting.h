#pragma once

#include <QLatin1String>
#include <QString>

// A value the preference store keeps under its stored name, with the value it reads as while
// never set, and whether a progress file carries it to another device. The settings themselves
// are listed in data/Settings.h; PreferenceStore reads and writes them typed:
//
//     if (preferences.Get(Settings::Sound) == 1) ...
struct Setting
{
    enum class Type
    {
        Int,
        Text
    };
    enum class Backup
    {
        Carried,
        StaysOnDevice
    };

    const char* name;
    Type type;
    Backup backup;

    QString Name() const { return QLatin1String(name); }
    bool IsCarried() const { return backup == Backup::Carried; }
};

struct IntSetting : Setting
{
    constexpr IntSetting(const char* name, int defaultValue, Backup backup)
        : Setting{name, Type::Int, backup}, defaultValue(defaultValue)
    {
    }
    int defaultValue;
};

struct TextSetting : Setting
{
    constexpr TextSetting(const char* name, const char* defaultValue, Backup backup)
        : Setting{name, Type::Text, backup}, defaultValue(defaultValue)
    {
    }
    const char* defaultValue;
};
