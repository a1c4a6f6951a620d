#pragma once

#include <QObject>
#include <qqmlregistration.h>

class FrameLoop;

// What the skin may call into: only the back key, which the frame loop reads on its next frame.
// The window receives the application's one instance as its required property.
class AppBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands the skin its bridge.")
public:
    explicit AppBridge(FrameLoop& loop) : loop_(loop) {}
    Q_INVOKABLE void PressBack();

private:
    FrameLoop& loop_;
};
