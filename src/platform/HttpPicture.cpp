#include "HttpPicture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QUrl>

QString HttpPicture::Store(const QByteArray& body, const QString& cacheDir)
{
    if (QImage::fromData(body).isNull())
        return QString();
    QDir().mkpath(cacheDir);
    const QString path = QDir(cacheDir).filePath(
        QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".img"));
    if (!QFile::exists(path)) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
            return QString();
    }
    return QUrl::fromLocalFile(path).toString();
}
