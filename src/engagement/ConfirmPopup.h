#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"

// Asks a yes/no question; on yes it closes and runs the action of the question's type.
//
//     game.confirmPopup.SetActive(true);
//     game.confirmPopupShowStatus = true;
//     ConfirmPopup::confirmPopup->typeConfirmPopup = "ConfirmExitTest";
//     ConfirmPopup::confirmPopup->OnLoadPopupScreen_ConfirmPopup();
class ConfirmPopup : public Controller
{
public:
    static ConfirmPopup* confirmPopup;
    InstanceSlot<ConfirmPopup> slot_{confirmPopup, this};

    const char* Name() const override { return "ConfirmPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadPopupScreen_ConfirmPopup();
    void OnLoadPopupScreen_ConfirmUpdate();
    void OnLoadPopupScreen_ConfirmDeleteAllFavorites();
    void OnLoadPopupScreen_ConfirmSendEmailFeedback();
    void OnLoadPopupScreen_ConfirmMaxFavorites();
    void OnLoadPopupScreen_ConfirmViewAdToShowExplanation();
    void OnLoadPopupScreen_ConfirmViewAdToUnlockLevel();
    void ButtonYES();
    void ButtonNO();
    void ButtonYESshowAd();
    void ClosePopupScreen();

    View buttonYes, buttonYesShowAd, buttonNo;
    QString typeConfirmPopup;

private:
    enum class Buttons
    {
        YesNo,
        YesOnly,
        Advert
    };
    // Title and content keys; an empty key leaves its label empty.
    void Fill(Buttons buttons, const char* titleKey, bool upperTitle, const char* contentKey);
};
