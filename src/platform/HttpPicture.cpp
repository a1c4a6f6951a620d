/*
 * Names cached pictures by the SHA-1 of their bytes, so equal downloads share one file.
 */
#include "HttpPicture.h"

#include "DebugLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QUrl>

QString HttpPicture::Store(const QByteArray& body, const QString& cacheDir)
{
    // Decoding is only a test; the original bytes are what gets stored.
    if (QImage::fromData(body).isNull())
        return QString();
    QDir().mkpath(cacheDir);
    const QString path = QDir(cacheDir).filePath(
        QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".img"));
    if (!QFile::exists(path)) {
        // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves
        // no partial picture that the exists check would later accept.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
            DebugLog::Write(
                QStringLiteral("Could not store the picture %1: %2").arg(path, file.errorString()));
            return QString();
        }
    }
    return QUrl::fromLocalFile(path).toString();
}

void HttpPicture::Clear(const QString& cacheDir)
{
    const QDir cache(cacheDir);
    for (const QString& name : cache.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(cache.filePath(name));
}
