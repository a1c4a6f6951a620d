/*
 * Passes addresses and texts to Qt's desktop services and reports how each went.
 */
#include "DesktopLauncher.h"

#include "DebugLog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

bool DesktopLauncher::OpenUrl(const QString& url)
{
    const QUrl address(url);
    // An invalid address, the empty one included, never reaches the desktop and is logged below.
    if (address.isValid() && QDesktopServices::openUrl(address))
        return true;
    DebugLog::Write(QStringLiteral("Could not open %1").arg(url));
    return false;
}

Launcher::Shared DesktopLauncher::ShareText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return Shared::Nowhere;
    clipboard->setText(text);
    return Shared::Clipboard;
}
