#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// Asks the learner to confirm an action; the popup of the given type.
class ConfirmPopup : public Controller
{
public:
    ConfirmPopup() { confirmPopup = this; }
    ~ConfirmPopup() override
    {
        if (confirmPopup == this)
            confirmPopup = nullptr;
    }

    static ConfirmPopup* confirmPopup;

    const char* Name() const override { return "ConfirmPopup"; }
    void OnLoadPopupScreen_ConfirmPopup();
    void ClosePopupScreen();

    QString typeConfirmPopup;
};
