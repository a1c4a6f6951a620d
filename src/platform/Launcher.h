#pragma once

#include <QString>

// Hands things to the system: an address to open (store pages, "mailto:" mails) and a text to
// share. No result comes back.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual void OpenUrl(const QString& url) = 0;
    virtual void ShareText(const QString& text) = 0;
};
