#pragma once

#include <QObject>
#include <functional>

// Connects a skin signal found by name to a C++ callback; lives as a child of the item, so the
// connection ends with it. An error escaping the callback is logged: exceptions must not cross
// Qt's event loop.
class SignalRelay : public QObject
{
    Q_OBJECT
public:
    SignalRelay(QObject* item, std::function<void()> callback)
        : QObject(item), callback_(std::move(callback))
    {
    }

public Q_SLOTS:
    void Fire();

private:
    std::function<void()> callback_;
};
