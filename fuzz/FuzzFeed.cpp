// A remote feed of any bytes: it is taken whole or ignored whole.
#include "engagement/PopupServices.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/Services.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DebugLog::Sink quiet = DebugLog::SetSink([](const QString&) {});
    FrameLoop loop;
    Services services;
    services.loop = &loop;
    Services::Install(services);
    {
        PopupServices feed;
        const bool taken = feed.ProcessJSON(
            QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
        if (taken != !feed.jsonResult.isEmpty())
            __builtin_trap();
        // The routines a feed starts wait for frames that never come here.
        loop.StopAll();
    }
    return 0;
}
