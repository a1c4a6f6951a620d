/*
 * Relays the skin's back and command keys to the frame loop, and signals a new direction or title
 * only when it differs.
 */
#include "AppBridge.h"

#include "platform/FrameLoop.h"

void AppBridge::SetRightToLeft(bool rightToLeft)
{
    if (rightToLeft_ == rightToLeft)
        return;
    rightToLeft_ = rightToLeft;
    emit rightToLeftChanged();
}

void AppBridge::SetTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    emit titleChanged();
}

void AppBridge::PressBack()
{
    loop_.PressBackKey();
}

void AppBridge::PressKey(int command)
{
    // Both ends are included.
    if (command >= int(KeyCommand::Option1) && command <= int(KeyCommand::Find))
        loop_.PressKey(KeyCommand(command));
}
