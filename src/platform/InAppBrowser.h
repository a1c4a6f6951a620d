#pragma once

#include <QString>
#include <functional>

// A full-screen page over the app showing an HTML text, with a title and a close button.
class InAppBrowser
{
public:
    virtual ~InAppBrowser() = default;
    // The page ends with the skin's action button (a test on the page's topic) when `action` is
    // given: a tap closes the page and runs it.
    virtual void Open(const QString& html, const QString& title, const QString& closeCaption,
                      std::function<void()> action) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};
