#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a whole file that a test hands to the app (a configuration, a damaged package, a
// picture); false when it could not be written.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
