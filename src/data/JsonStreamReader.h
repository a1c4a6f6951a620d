#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <vector>

class QIODevice;

// Reads one JSON document from a device a piece at a time, so that a large file is never held
// whole: the caller walks the objects and arrays it expects and builds only the small values
// it takes (a row, a number) as QJsonValues. Everything walked or skipped is checked to be
// JSON.
//
//     JsonStreamReader json(file);
//     json.EnterObject();
//     QString key;
//     while (json.NextMember(key))
//         key == "version" ? version = json.ReadValue() : json.SkipValue();
//     json.ExpectEnd();
//
// JSON that is not well formed, or a value not of the kind the caller asks for, throws
// Malformed with where it is.
class JsonStreamReader
{
public:
    struct Malformed
    {
        QString why;
    };
    // A single value built whole is at most this long: more than any row of a progress file.
    static constexpr qsizetype MaxValueBytes = 1024 * 1024;

    // `onRead` hears the bytes read so far after each piece, and may throw to stop the reading.
    explicit JsonStreamReader(QIODevice& device, std::function<void(qint64)> onRead = {});

    bool AtObject();
    bool AtArray();
    void EnterObject();
    // The key of the next member of the object entered last, its value next to read; false,
    // and the object left, at its end.
    bool NextMember(QString& key);
    void EnterArray();
    // Whether the array entered last has another element, next to read; false, and the array
    // left, at its end.
    bool NextElement();
    QJsonValue ReadValue();
    void SkipValue();
    // Only white space may follow the document.
    void ExpectEnd();

private:
    // The next byte, '\0' at the end of the device.
    char Peek();
    bool AtEnd();
    char Take();
    void SkipSpace();
    void Expect(char wanted);
    // Into an object or array by its opening byte; to its next member or element, false at its
    // closing byte.
    void Enter(char open);
    bool NextItem(char close);
    void Refill();
    // The bytes of one string, object, array or literal, as written.
    void CopyValue(QByteArray& into);
    void CopyString(QByteArray& into);
    void Keep(QByteArray& into, char c);
    [[noreturn]] void Fail(const QString& what) const;

    QIODevice& device_;
    std::function<void(qint64)> onRead_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    qint64 consumed_ = 0;
    bool atEnd_ = false;
    // Per open object or array: whether a member or element was read yet.
    std::vector<bool> started_;
};
