#include "SettingsPreferenceStore.h"

#include "DebugLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>

namespace {
constexpr char kPartSuffix[] = ".part";

// INI as the store writes it is UTF-8 text; a byte order mark of UTF-16, a NUL or a broken
// sequence means the file was written by something else and cannot be read as it stands.
bool IsUtf8Text(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}
} // namespace

SettingsPreferenceStore::SettingsPreferenceStore(const QString& filePath)
    : filePath_(filePath), folder_(QFileInfo(filePath).absolutePath())
{
    Load();
}

void SettingsPreferenceStore::Load()
{
    // A write cut short leaves only its own temporary files behind; the file itself is whole.
    QDir folder(folder_);
    const QString part = QFileInfo(filePath_).fileName() + QStringLiteral(".*") + kPartSuffix;
    for (const QString& name :
         folder.entryList({part, part + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        folder.remove(name);

    QFile file(filePath_);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const bool text = IsUtf8Text(file.readAll());
    file.close();
    if (text) {
        const QSettings settings(filePath_, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError) {
            for (const QString& key : settings.allKeys())
                values_.insert(key, settings.value(key));
            return;
        }
    }
    KeepUnreadableAside();
}

void SettingsPreferenceStore::KeepUnreadableAside()
{
    const QString suffix = QStringLiteral(".damaged-") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath_ + suffix;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = filePath_ + suffix + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(filePath_, aside))
        DebugLog::Write(QStringLiteral("%1 cannot be read: kept aside as %2, starting from the "
                                       "defaults")
                            .arg(filePath_, aside));
    else
        DebugLog::Write(QStringLiteral("%1 cannot be read and could not be kept aside; starting "
                                       "from the defaults")
                            .arg(filePath_));
}

int SettingsPreferenceStore::GetInt(const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = values_.value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

void SettingsPreferenceStore::SetInt(const QString& key, int value)
{
    Store(key, value);
}

QString SettingsPreferenceStore::GetString(const QString& key, const QString& defaultValue) const
{
    return values_.value(key, defaultValue).toString();
}

void SettingsPreferenceStore::SetString(const QString& key, const QString& value)
{
    Store(key, value);
}

void SettingsPreferenceStore::Store(const QString& key, const QVariant& value)
{
    QMap<QString, QVariant> changed = values_;
    changed.insert(key, value);
    const int error = Write(changed);
    if (error == 0) {
        values_ = changed;
        return;
    }
    const StorageProblem::Kind kind = StorageProblem::Of(error < 0 ? 0 : error, folder_);
    const QString words = StorageProblem::Words(kind, folder_);
    DebugLog::Write(QStringLiteral("Could not store the setting %1 in %2%3")
                        .arg(key, filePath_, words.isEmpty() ? QString() : ": " + words));
    TellFailure(kind);
}

int SettingsPreferenceStore::Write(const QMap<QString, QVariant>& values) const
{
    // A name of its own for every write: QSettings keeps what it read of a file name for the
    // whole process, and a reused name could bring back an older write.
    QTemporaryFile part(filePath_ + QStringLiteral(".XXXXXX") + kPartSuffix);
    part.setAutoRemove(false);
    if (!part.open())
        return errno != 0 ? errno : -1;
    const QString partPath = part.fileName();
    part.close();
    bool written = false;
    {
        // QSettings writes the INI as every earlier version of the app did, through its own
        // temporary file that it flushes to disk.
        QSettings settings(partPath, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        written = settings.status() == QSettings::NoError;
    }
    errno = 0;
    if (written && std::rename(QFile::encodeName(partPath).constData(),
                               QFile::encodeName(filePath_).constData()) == 0)
        return 0;
    const int error = written && errno != 0 ? errno : -1;
    QFile::remove(partPath);
    return error;
}
