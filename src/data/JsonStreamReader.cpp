/*
 * Pulls a JSON document off a device in pieces and checks it on the way. Peek and Take hand out
 * single bytes, refilling the buffer when it runs dry, and the rest is built on them. Enter and
 * NextItem keep a stack of the open objects and arrays, so calls must nest as the document does,
 * and an item must be read or skipped before the next is asked for. ReadValue copies the bytes of
 * one value and leaves its grammar to Qt.
 */
#include "JsonStreamReader.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <utility>

namespace {
constexpr qint64 kPieceBytes = 64 * 1024;
// Deeper than any progress file nests; the walk of a deeper one would only use up the stack.
constexpr std::size_t kMaxDepth = 64;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What ends a number or a literal.
bool EndsLiteral(char c)
{
    return IsSpace(c) || c == ',' || c == ':' || c == ']' || c == '}' || c == '[' || c == '{' ||
           c == '"';
}
} // namespace

JsonStreamReader::JsonStreamReader(QIODevice& device, std::function<void(qint64)> onRead)
    : device_(device), onRead_(std::move(onRead))
{
}

char JsonStreamReader::Peek()
{
    if (position_ == buffer_.size() && !atEnd_)
        Refill();
    return position_ < buffer_.size() ? buffer_.at(position_) : '\0';
}

bool JsonStreamReader::AtEnd()
{
    // Peek refills a used-up buffer first, so nothing left after it means the device gave no more.
    // This also tells a zero byte in the data from the '\0' Peek returns at the end.
    Peek();
    return position_ == buffer_.size();
}

char JsonStreamReader::Take()
{
    const char c = Peek();
    if (position_ < buffer_.size())
        ++position_;
    return c;
}

void JsonStreamReader::Refill()
{
    // The old piece is counted before it is replaced, so consumed_ + position_ stays the offset in
    // the document: after one full piece, 65536 + 0.
    consumed_ += buffer_.size();
    buffer_ = device_.read(kPieceBytes);
    position_ = 0;
    atEnd_ = buffer_.isEmpty();
    if (onRead_)
        onRead_(consumed_ + buffer_.size());
}

void JsonStreamReader::SkipSpace()
{
    while (IsSpace(Peek()))
        Take();
}

void JsonStreamReader::Expect(char wanted)
{
    SkipSpace();
    if (AtEnd() || Peek() != wanted)
        Fail(QStringLiteral("'%1' expected").arg(QLatin1Char(wanted)));
    Take();
}

void JsonStreamReader::Fail(const QString& what) const
{
    throw Malformed{QStringLiteral("%1 at byte %2").arg(what).arg(consumed_ + position_)};
}

bool JsonStreamReader::AtObject()
{
    SkipSpace();
    return Peek() == '{';
}

bool JsonStreamReader::AtArray()
{
    SkipSpace();
    return Peek() == '[';
}

void JsonStreamReader::EnterObject()
{
    Enter('{');
}

bool JsonStreamReader::NextMember(QString& key)
{
    if (!NextItem('}'))
        return false;
    const QJsonValue name = ReadValue();
    if (!name.isString())
        Fail(QStringLiteral("a key that is not a text"));
    key = name.toString();
    Expect(':');
    return true;
}

void JsonStreamReader::EnterArray()
{
    Enter('[');
}

bool JsonStreamReader::NextElement()
{
    return NextItem(']');
}

void JsonStreamReader::Enter(char open)
{
    Expect(open);
    if (started_.size() == kMaxDepth)
        Fail(QStringLiteral("nested too deep"));
    started_.push_back(false);
}

bool JsonStreamReader::NextItem(char close)
{
    SkipSpace();
    if (Peek() == close) {
        Take();
        started_.pop_back();
        return false;
    }
    // A comma is due only from the second item on. In [1,] it is taken here, and reading the
    // absent element then fails at the bracket.
    if (started_.back())
        Expect(',');
    started_.back() = true;
    return true;
}

QJsonValue JsonStreamReader::ReadValue()
{
    SkipSpace();
    // Qt parses a whole document only: the value is read as the one element of an array.
    QByteArray bytes("[");
    CopyValue(bytes);
    bytes.append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(error.errorString());
    return document.array().at(0);
}

void JsonStreamReader::SkipValue()
{
    SkipSpace();
    // Objects and arrays are walked, not built, so a skipped one may be longer than MaxValueBytes;
    // kMaxDepth bounds the recursion.
    if (Peek() == '{') {
        EnterObject();
        QString key;
        while (NextMember(key))
            SkipValue();
    } else if (Peek() == '[') {
        EnterArray();
        while (NextElement())
            SkipValue();
    } else {
        ReadValue();
    }
}

void JsonStreamReader::ExpectEnd()
{
    SkipSpace();
    if (!AtEnd())
        Fail(QStringLiteral("more after the end"));
}

void JsonStreamReader::Keep(QByteArray& into, char c)
{
    into.append(c);
    if (into.size() > MaxValueBytes)
        Fail(QStringLiteral("a value longer than %1 bytes").arg(MaxValueBytes));
}

void JsonStreamReader::CopyString(QByteArray& into)
{
    Keep(into, Take());
    for (;;) {
        if (AtEnd())
            Fail(QStringLiteral("the file ends in a text"));
        const char c = Take();
        Keep(into, c);
        if (c == '"')
            return;
        // The byte after a backslash is taken unexamined, so an escaped quote does not end the
        // string.
        if (c == '\\') {
            if (AtEnd())
                Fail(QStringLiteral("the file ends in a text"));
            Keep(into, Take());
        }
    }
}

void JsonStreamReader::CopyValue(QByteArray& into)
{
    if (Peek() == '"') {
        CopyString(into);
        return;
    }
    if (Peek() == '{' || Peek() == '[') {
        int depth = 0;
        do {
            if (AtEnd())
                Fail(QStringLiteral("the file ends in a value"));
            // Strings are copied whole so that brackets inside them are not counted. The continue
            // goes to the depth test, which holds because the opening bracket was counted before.
            if (Peek() == '"') {
                CopyString(into);
                continue;
            }
            const char c = Take();
            Keep(into, c);
            // Kinds are not matched here: [1} also brings the depth back to 0, and the parse in
            // ReadValue refuses it.
            depth += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
        } while (depth > 0);
        return;
    }
    const qsizetype start = into.size();
    while (!(AtEnd() || EndsLiteral(Peek())))
        Keep(into, Take());
    if (into.size() == start)
        Fail(AtEnd() ? QStringLiteral("the file ends where a value was expected")
                     : QStringLiteral("a value expected"));
}
