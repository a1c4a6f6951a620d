#pragma once

#include <QObject>
#include <qqmlregistration.h>

class FrameLoop;

// What the skin may call into: only the back key, which the frame loop reads on its next frame;
// and what it follows: the reading direction of the interface language.
// The window receives the application's one instance as its required property.
class AppBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands the skin its bridge.")
    Q_PROPERTY(bool rightToLeft READ RightToLeft NOTIFY rightToLeftChanged)
public:
    explicit AppBridge(FrameLoop& loop) : loop_(loop) {}
    Q_INVOKABLE void PressBack();
    bool RightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool rightToLeft);

signals:
    void rightToLeftChanged();

private:
    FrameLoop& loop_;
    bool rightToLeft_ = false;
};
