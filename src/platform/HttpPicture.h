#pragma once

#include <QByteArray>
#include <QString>

// Turns the body of a picture download into a picture the skin can show: the bytes are checked
// to be an image, kept in the cache folder under a name made from their content, and named by
// their file URL. Anything that is not an image, or that cannot be written, gives the empty
// text; a failed write is logged.
namespace HttpPicture {
QString Store(const QByteArray& body, const QString& cacheDir);
// Removes every file of the cache folder.
void Clear(const QString& cacheDir);
} // namespace HttpPicture
