// A stored content value of any bytes decodes or is refused with a ContentDecodeError, and any
// text comes back unchanged from its encoding.
#include "data/ContentDecodeError.h"
#include "data/ContentEncoding.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        ContentEncoding::CustomDecode(input);
    } catch (const ContentDecodeError&) {
    }
    if (ContentEncoding::DefaultDecode(ContentEncoding::DefaultEncode(input)) != input)
        __builtin_trap();
    return 0;
}
