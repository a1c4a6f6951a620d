/*
 * Builds the settings from two JSON objects: the packaged config.json, then the one in the
 * persistent data folder laid over it. A file that is absent or holds no JSON object adds nothing,
 * so the other one's values stand.
 */
#include "AppConfig.h"

#include "AppFiles.h"
#include "DebugLog.h"

#include <QFile>
#include <QJsonDocument>

namespace {
QJsonObject Parse(const QByteArray& bytes, const QString& where)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject()) {
        DebugLog::Write(QStringLiteral("Ignoring %1: %2").arg(where, error.errorString()));
        return {};
    }
    return document.object();
}
} // namespace

AppConfig AppConfig::Load(const AppFiles& files)
{
    AppConfig config;
    if (const auto packaged = files.ReadPackageAsset(QStringLiteral("config.json")))
        config.values_ = Parse(*packaged, QStringLiteral("the packaged config.json"));
    QFile user(files.PersistentDataPath() + QStringLiteral("/config.json"));
    if (user.exists() && user.open(QIODevice::ReadOnly)) {
        const QJsonObject overrides = Parse(user.readAll(), user.fileName());
        // Replaces whole top-level values without merging: {"a":{"x":1,"y":2}} overlaid with
        // {"a":{"x":3}} loses y.
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            config.values_.insert(it.key(), it.value());
    }
    return config;
}
