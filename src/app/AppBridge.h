#pragma once

#include <QObject>
#include <qqmlregistration.h>

class FrameLoop;

// What the skin may call into: the back key and the command keys of a keyboard, which the frame
// loop reads on its next frame; and what it follows: the reading direction of the interface
// language, and the app's name in it for the window's title.
// The window receives the application's one instance as its required property.
class AppBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application hands the skin its bridge.")
    Q_PROPERTY(bool rightToLeft READ RightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
public:
    explicit AppBridge(FrameLoop& loop) : loop_(loop) {}
    Q_INVOKABLE void PressBack();
    // `command` is a KeyCommand by its number; any other number is ignored.
    Q_INVOKABLE void PressKey(int command);
    bool RightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool rightToLeft);
    QString Title() const { return title_; }
    void SetTitle(const QString& title);

signals:
    void rightToLeftChanged();
    void titleChanged();

private:
    FrameLoop& loop_;
    bool rightToLeft_ = false;
    QString title_;
};
