#pragma once

#include "InAppBrowser.h"
#include "View.h"

// The in-app browser drawn by the skin: the "inAppBrowser" page renders the HTML with Qt's
// rich text.
class SkinInAppBrowser : public InAppBrowser
{
public:
    explicit SkinInAppBrowser(const View& root);
    void Open(const QString& html, const QString& title, const QString& closeCaption,
              std::function<void()> action) override;
    bool IsOpen() const override { return page_.IsActive(); }
    void Close() override { page_.SetActive(false); }

private:
    View page_, title_, body_, close_, closeCaption_, scroll_, actionButton_;
    std::function<void()> action_;
};
