#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <QHash>
#include <functional>

// Asks a yes/no question; on yes it closes and runs the action that the question's owner
// registered for its type in its creation step. A type left without an action when the app
// starts is a start-up error.
//
//     confirm.RegisterYes("ConfirmDeleteAllFavorites", [] { game.DeleteAllFavorite(); });
//     ConfirmPopup::confirmPopup->Open("ConfirmDeleteAllFavorites");
class ConfirmPopup : public Controller
{
public:
    static ConfirmPopup* confirmPopup;
    InstanceSlot<ConfirmPopup> slot_{confirmPopup, this};

    ConfirmPopup();
    const char* Name() const override { return "ConfirmPopup"; }
    const char* Part() const override { return "confirmPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;
    void OnStart() override;

    void RegisterYes(const QString& type, std::function<void()> action);
    // What "no" does besides closing, for a question whose no is an answer too.
    void RegisterNo(const QString& type, std::function<void()> action);
    // Shows the question of `type`, its buttons and texts; an unknown type is an error.
    void Open(const QString& type);
    // The same, with `content` in place of the type's content: what this question is about.
    void Open(const QString& type, const QString& content);

    void OnLoadPopupScreen_ConfirmPopup();
    void OnLoadPopupScreen_ConfirmUpdate();
    void OnLoadPopupScreen_ConfirmDeleteAllFavorites();
    void OnLoadPopupScreen_ConfirmSendEmailFeedback();
    void OnLoadPopupScreen_ConfirmMaxFavorites();
    void OnLoadPopupScreen_ConfirmResumeTest();
    void OnLoadPopupScreen_ConfirmImportProgress();
    void OnLoadPopupScreen_ConfirmImportRefused();
    void OnLoadPopupScreen_ConfirmExportFailed();
    void OnLoadPopupScreen_ConfirmExportDone();
    void OnLoadPopupScreen_ConfirmImportDone();
    void OnLoadPopupScreen_ConfirmMailAddress();
    void OnLoadPopupScreen_ConfirmViewAdToShowExplanation();
    void OnLoadPopupScreen_ConfirmViewAdToUnlockLevel();
    void ButtonYES();
    void ButtonNO();
    void ButtonYESshowAd();
    void ClosePopupScreen();

    View buttonYes, buttonYesShowAd, buttonNo;
    View txtConfirmTitle, txtConfirmContent, txtYes, txtNo, txtYesShowAd;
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

    QHash<QString, std::function<void()>> yesActions_;
    QHash<QString, std::function<void()>> noActions_;
};
