#pragma once

#include "Launcher.h"

// Opens addresses with the desktop's handlers; sharing puts the text on the clipboard, the
// desktop's nearest thing to a share sheet.
class DesktopLauncher : public Launcher
{
public:
    bool OpenUrl(const QString& url) override;
    Shared ShareText(const QString& text) override;
};
