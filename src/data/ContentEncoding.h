#pragma once

#include <QString>

// Content text columns of Data.db are stored as nine characters that carry nothing, followed by
// the Base64 of the text's UTF-8 bytes. The functions keep no state.
namespace ContentEncoding {
// How many leading characters a reader skips.
inline constexpr int PrefixLength = 9;

// A stored value as text; null stays null. Throws ContentDecodeError on a value shorter than the
// prefix or whose remainder is not Base64.
QString CustomDecode(const QString& stringInput);
// Base64 to text, with no prefix.
QString DefaultDecode(const QString& stringInput);
// Text to Base64, with no prefix: the inverse of DefaultDecode.
QString DefaultEncode(const QString& plainText);
} // namespace ContentEncoding
