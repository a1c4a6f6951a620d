#pragma once

#include <QString>
#include <functional>

// A full-screen page over the app showing an HTML text, with a title and a close button.
class InAppBrowser
{
public:
    // A button at the end of the page that closes it and runs `run`; none when `run` is empty.
    struct Action
    {
        QString caption;
        std::function<void()> run;
    };

    virtual ~InAppBrowser() = default;
    virtual void Open(const QString& html, const QString& title, const QString& closeCaption,
                      Action action) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};
