#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// A one-line notice that hides itself one second after it was shown.
class AlertPopup : public Controller
{
public:
    AlertPopup();
    ~AlertPopup() override;

    static AlertPopup* alertPopup;

    const char* Name() const override { return "AlertPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override
    {
        return {{"txtAlertPopup", &txtAlertPopup}};
    }

    void ShowAlertPopup(const QString& textContent);

    View txtAlertPopup;
};
