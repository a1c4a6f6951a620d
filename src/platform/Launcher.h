#pragma once

#include <QString>

// Hands things to the system: an address to open (store pages, "mailto:" mails) and a text to
// share. Each says how it went, so the learner can be told when nothing happened.
class Launcher
{
public:
    // Where a shared text went: a share sheet, or the clipboard where the system has none.
    enum class Shared
    {
        Nowhere,
        Sheet,
        Clipboard
    };

    virtual ~Launcher() = default;
    // False when the address is empty or invalid, or the system could not open it.
    virtual bool OpenUrl(const QString& url) = 0;
    virtual Shared ShareText(const QString& text) = 0;
};
