#pragma once

#include <QString>

// A full-screen page over the app showing an HTML text, with a title and a close button.
class InAppBrowser
{
public:
    virtual ~InAppBrowser() = default;
    virtual void Open(const QString& html, const QString& title, const QString& closeCaption) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};
