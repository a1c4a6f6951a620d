/*
 * Fills one reusable page with the given texts and shows it; closing only hides it, and the next
 * Open replaces its content and action.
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
                      {"scroll_InAppBrowser", &scroll_},
                      {"buttonAction_InAppBrowser", &actionButton_}});
    close_.OnTap([this] { Close(); });
    actionButton_.OnTap([this] {
        // Taken out and run after the page is hidden, so an action that opens the page again has
        // neither its page closed nor its new action cleared.
        const std::function<void()> action = std::exchange(action_, {});
        Close();
        if (action)
            action();
    });
}

void SkinInAppBrowser::Open(const QString& html, const QString& title, const QString& closeCaption,
                            std::function<void()> action)
{
    action_ = std::move(action);
    // Without an action the button is hidden.
    actionButton_.SetActive(bool(action_));
    title_.SetText(title);
    body_.SetText(html);
    closeCaption_.SetText(closeCaption);
    scroll_.SetNormalizedPosition(0, 1);
    page_.SetActive(true);
}
