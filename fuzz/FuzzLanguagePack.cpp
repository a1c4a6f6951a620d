// A language pack of any bytes: it is read or refused with a reason, and a refused pack leaves
// no texts.
#include "language/LanguageController.h"
#include "platform/DebugLog.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DebugLog::Sink quiet = DebugLog::SetSink([](const QString&) {});
    LanguageController pack(
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const bool read = pack.SetLanguage();
    if (read != pack.PackError().isEmpty())
        __builtin_trap();
    if (!read && !pack.languages.isEmpty())
        __builtin_trap();
    for (const LanguageController::Choice& choice : pack.Choices()) {
        if (!pack.ChooseLanguage(choice.code))
            __builtin_trap();
        pack.CountText(3, QStringLiteral("questions"));
        pack.MissingTexts(choice.code);
    }
    return 0;
}
