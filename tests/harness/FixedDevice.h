#pragma once

#include "platform/Device.h"

#include <QList>

// A device whose facts a test sets. Random numbers come from a queue the test fills, then from
// a fixed sequence, so every draw is repeatable.
class FixedDevice : public Device
{
public:
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    bool reachable = true;
    QString language = QStringLiteral("English");
    QString locale = QStringLiteral("en_US");
    QString version = QStringLiteral("1.0.0");
    QList<int> randomQueue;
    bool darkSystem = false;
    bool keyboard = true;

    QDateTime LocalNow() const override { return now; }
    bool IsInternetReachable() const override { return reachable; }
    QString LanguageName() const override { return language; }
    QString LocaleName() const override { return locale; }
    QString ApplicationVersion() const override { return version; }
    bool PrefersDarkLook() const override { return darkSystem; }
    bool HasKeyboard() const override { return keyboard; }
    int RandomRange(int minInclusive, int maxExclusive) override
    {
        if (maxExclusive <= minInclusive)
            return minInclusive;
        if (!randomQueue.isEmpty())
            return std::clamp(randomQueue.takeFirst(), minInclusive, maxExclusive - 1);
        seed_ = seed_ * 1103515245u + 12345u;
        return minInclusive + int((seed_ >> 8) % unsigned(maxExclusive - minInclusive));
    }

private:
    unsigned seed_ = 42;
};
