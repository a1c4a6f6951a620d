/*
 * Device facts taken from Qt and the build target; construction loads the network backend that
 * IsInternetReachable asks later.
 */
#pragma once

#include "Device.h"

class SystemDevice : public Device
{
public:
    SystemDevice();
    QDateTime LocalNow() const override;
    bool IsInternetReachable() const override;
    QString LanguageName() const override;
    QString LocaleName() const override;
    QString ApplicationVersion() const override;
    int RandomRange(int minInclusive, int maxExclusive) override;
    bool PrefersDarkLook() const override;
    bool HasKeyboard() const override;
};
