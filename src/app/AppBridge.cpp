#include "AppBridge.h"

#include "platform/FrameLoop.h"

void AppBridge::PressBack()
{
    loop_.PressBackKey();
}
