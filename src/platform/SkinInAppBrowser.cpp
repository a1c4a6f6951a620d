/*
 * Shows HTML on a page of the skin: Open fills the views before it makes the page visible, and a
 * tap on the close button hides it.
 */
#include "SkinInAppBrowser.h"

#include "ViewWiring.h"

SkinInAppBrowser::SkinInAppBrowser(const View& root)
{
    ViewWiring::Bind(root, QStringLiteral("InAppBrowser"),
                     {{"inAppBrowser", &page_},
                      {"txtTitle_InAppBrowser", &title_},
                      {"txtPage_InAppBrowser", &body_},
                      {"buttonClose_InAppBrowser", &close_},
                      {"txtClose_InAppBrowser", &closeCaption_},
                      {"scroll_InAppBrowser", &scroll_}});
    close_.OnTap([this] { Close(); });
}

void SkinInAppBrowser::Open(const QString& html, const QString& title, const QString& closeCaption)
{
    title_.SetText(title);
    body_.SetText(html);
    closeCaption_.SetText(closeCaption);
    // Vertical 1 is the top; the reused scroll view could otherwise keep its last position.
    scroll_.SetNormalizedPosition(0, 1);
    page_.SetActive(true);
}
