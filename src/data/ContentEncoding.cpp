#include "ContentEncoding.h"

#include "ContentDecodeError.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>

QString ContentEncoding::CustomDecode(const QString& stringInput)
{
    if (stringInput.isNull())
        return QString();
    if (stringInput.size() < PrefixLength)
        throw ContentDecodeError(
            QStringLiteral("encoded text shorter than %1 characters").arg(PrefixLength));
    return DefaultDecode(stringInput.mid(PrefixLength));
}

QString ContentEncoding::DefaultDecode(const QString& stringInput)
{
    const auto result = QByteArray::fromBase64Encoding(stringInput.toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const bool latin1 = std::all_of(stringInput.begin(), stringInput.end(),
                                    [](QChar c) { return c.unicode() < 128; });
    if (!result || !latin1)
        throw ContentDecodeError(QStringLiteral("encoded text is not valid Base64"));
    // A text may begin with U+FEFF; it is part of the text, not a byte-order mark to drop.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(*result);
    // A value of exactly nine characters decodes to the empty text, which is not null.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

QString ContentEncoding::DefaultEncode(const QString& plainText)
{
    return QString::fromLatin1(plainText.toUtf8().toBase64());
}
