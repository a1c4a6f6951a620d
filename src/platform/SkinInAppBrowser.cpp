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
                      {"buttonAction_InAppBrowser", &action_},
                      {"txtAction_InAppBrowser", &actionCaption_}});
    close_.OnTap([this] { Close(); });
    action_.OnTap([this] {
        const std::function<void()> run = std::exchange(run_, {});
        Close();
        if (run)
            run();
    });
}

void SkinInAppBrowser::Open(const QString& html, const QString& title, const QString& closeCaption,
                            Action action)
{
    run_ = std::move(action.run);
    action_.SetActive(bool(run_));
    actionCaption_.SetText(action.caption);
    title_.SetText(title);
    body_.SetText(html);
    closeCaption_.SetText(closeCaption);
    scroll_.SetNormalizedPosition(0, 1);
    page_.SetActive(true);
}
