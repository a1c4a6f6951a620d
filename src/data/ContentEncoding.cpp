#include "ContentDecodeError.h"
#include "shell/GameController.h"

#include <algorithm>

namespace {
// Content text columns open with nine characters that carry nothing; readers skip them.
constexpr int kPrefixLength = 9;
} // namespace

QString GameController::CustomDecode(const QString& stringInput)
{
    if (stringInput.isNull())
        return QString();
    if (stringInput.size() < kPrefixLength)
        throw ContentDecodeError(
            QStringLiteral("encoded text shorter than %1 characters").arg(kPrefixLength));
    return DefaultDecode(stringInput.mid(kPrefixLength));
}

QString GameController::DefaultDecode(const QString& stringInput)
{
    const auto result = QByteArray::fromBase64Encoding(stringInput.toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const bool latin1 = std::all_of(stringInput.begin(), stringInput.end(),
                                    [](QChar c) { return c.unicode() < 128; });
    if (!result || !latin1)
        throw ContentDecodeError(QStringLiteral("encoded text is not valid Base64"));
    QString text = QString::fromUtf8(*result);
    // A value of exactly nine characters decodes to the empty text, which is not null.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

QString GameController::DefaultEncode(const QString& plainText)
{
    return QString::fromLatin1(plainText.toUtf8().toBase64());
}
