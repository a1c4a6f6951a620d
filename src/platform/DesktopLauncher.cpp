#include "DesktopLauncher.h"

#include "DebugLog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

void DesktopLauncher::OpenUrl(const QString& url)
{
    if (url.isEmpty() || !QDesktopServices::openUrl(QUrl(url)))
        DebugLog::Write(QStringLiteral("Could not open %1").arg(url));
}

void DesktopLauncher::ShareText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}
