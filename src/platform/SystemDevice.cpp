#include "SystemDevice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkInformation>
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
    if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return true;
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
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return QRandomGenerator::global()->bounded(minInclusive, maxExclusive);
}
