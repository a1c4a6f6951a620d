#pragma once

#include <QJsonObject>
#include <QString>

class AppFiles;

// The fixed values the views carry (service addresses, limits), from the packaged config.json;
// a config.json in the data folder overrides single keys for one user.
class AppConfig
{
public:
    static AppConfig Load(const AppFiles& files);
    QString String(const QString& key) const { return values_.value(key).toString(); }
    int Int(const QString& key, int fallback) const { return values_.value(key).toInt(fallback); }

private:
    QJsonObject values_;
};
