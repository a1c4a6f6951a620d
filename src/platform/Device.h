#pragma once

#include <QDateTime>
#include <QString>

// Facts about the device that tests must be able to fix.
class Device
{
public:
    virtual ~Device() = default;
    virtual QDateTime LocalNow() const = 0;
    // True when the internet is reachable, and when the platform cannot tell.
    virtual bool IsInternetReachable() const = 0;
    // The device language as an English name ("English", "German", ...).
    virtual QString LanguageName() const = 0;
    // The device's locale as language, script and region ("pt_BR", "zh_Hans_CN", "de").
    virtual QString LocaleName() const = 0;
    virtual QString ApplicationVersion() const = 0;
    // A uniform integer in [minInclusive, maxExclusive).
    virtual int RandomRange(int minInclusive, int maxExclusive) = 0;
    // The system shows a dark theme: its palette's window colour is dark.
    virtual bool PrefersDarkLook() const = 0;
    // A desktop, where a keyboard is at hand.
    virtual bool HasKeyboard() const = 0;
};
