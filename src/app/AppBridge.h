#pragma once

#include <QObject>

class FrameLoop;

// What the skin may call into: only the back key, which the frame loop reads on its next frame.
class AppBridge : public QObject
{
    Q_OBJECT
public:
    explicit AppBridge(FrameLoop& loop) : loop_(loop) {}
    Q_INVOKABLE void PressBack();

private:
    FrameLoop& loop_;
};
