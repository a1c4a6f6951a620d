// A remote feed of any bytes: it is taken whole or ignored whole.
#include "engagement/PopupServices.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/PackageAppFiles.h"
#include "platform/Services.h"

#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DebugLog::Sink quiet = DebugLog::SetSink([](const QString&) {});
    // A feed without adverts empties the advert cache of this folder.
    static const QTemporaryDir folder;
    static PackageAppFiles files(folder.path());
    FrameLoop loop;
    Services services;
    services.loop = &loop;
    services.files = &files;
    {
        // The routines a feed starts wait for frames that never come; they end with the feed.
        PopupServices feed(services);
        const bool taken = feed.ProcessJSON(
            QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
        if (taken != !feed.jsonResult.isEmpty())
            __builtin_trap();
    }
    return 0;
}
