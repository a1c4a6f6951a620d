#pragma once

#include <QByteArray>
#include <QString>

// One GET in flight. The routine that sent it polls IsDone() once per frame.
class HttpRequest
{
public:
    virtual ~HttpRequest() = default;
    virtual bool IsDone() const = 0;
    // Empty when the request succeeded.
    virtual QString Error() const = 0;
    virtual QByteArray Body() const = 0;
    QString Text() const { return QString::fromUtf8(Body()); }
    virtual void Abort() = 0;
};
