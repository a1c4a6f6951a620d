#pragma once

#include <QObject>
#include <qqmlregistration.h>

class FrameLoop;

// What the skin may call into: the back key and the command keys of a keyboard, which the frame
// loop reads on its next frame.
// The window receives the application's one instance as its required property.
class AppBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands the skin its bridge.")
public:
    explicit AppBridge(FrameLoop& loop) : loop_(loop) {}
    Q_INVOKABLE void PressBack();
    // `command` is a KeyCommand by its number; any other number is ignored.
    Q_INVOKABLE void PressKey(int command);

private:
    FrameLoop& loop_;
};
