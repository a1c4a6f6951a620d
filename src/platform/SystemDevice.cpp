/*
 * Answers questions about the device by asking Qt at the time of each call, apart from the
 * keyboard, which the build target decides. The constructor loads the network backend that
 * IsInternetReachable reads later.
 */
#include "SystemDevice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QPalette>
#include <QRandomGenerator>

SystemDevice::SystemDevice()
{
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

QDateTime SystemDevice::LocalNow() const
{
    return QDateTime::currentDateTime();
}

bool SystemDevice::IsInternetReachable() const
{
    const QNetworkInformation* info = QNetworkInformation::instance();
    // No backend or an unknown state counts as online, so only a state known to be worse stops
    // network use.
    if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return true;
    // Site, a network beyond the local one but not known to reach the internet, is accepted too.
    return info->reachability() == QNetworkInformation::Reachability::Online ||
           info->reachability() == QNetworkInformation::Reachability::Site;
}

QString SystemDevice::LanguageName() const
{
    return QLocale::languageToString(QLocale::system().language());
}

QString SystemDevice::LocaleName() const
{
    // The first of the learner's interface languages, as the platform orders them.
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system().name() : languages.first();
}

QString SystemDevice::ApplicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

int SystemDevice::RandomRange(int minInclusive, int maxExclusive)
{
    // An empty range gives its lower bound: (3, 3) returns 3, while (0, 3) returns 0, 1 or 2.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return QRandomGenerator::global()->bounded(minInclusive, maxExclusive);
}

bool SystemDevice::PrefersDarkLook() const
{
    // Qt 6.4 has no colour-scheme hint; the platform's palette says it.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool SystemDevice::HasKeyboard() const
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return false;
#else
    return true;
#endif
}
