#include "ConfirmPopup.h"

#include "GameServices.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

#include <functional>
#include <utility>

ConfirmPopup* ConfirmPopup::confirmPopup = nullptr;

std::vector<ViewWiring::Binding> ConfirmPopup::ViewBindings()
{
    return {
        {"buttonYes", &buttonYes}, {"buttonYesShowAd", &buttonYesShowAd}, {"buttonNo", &buttonNo}};
}

void ConfirmPopup::OnCreate()
{
    buttonYes.OnTap([this] { ButtonYES(); });
    buttonNo.OnTap([this] { ButtonNO(); });
    buttonYesShowAd.OnTap([this] { ButtonYESshowAd(); });
}

void ConfirmPopup::Fill(Buttons buttons, const char* titleKey, bool upperTitle,
                        const char* contentKey)
{
    const LanguageController& language = *LanguageController::languageController;
    buttonYes.SetActive(buttons != Buttons::Advert);
    buttonNo.SetActive(buttons != Buttons::YesOnly);
    buttonYesShowAd.SetActive(buttons == Buttons::Advert);
    const auto text = [&](const char* key) {
        return *key ? language.GetText(QString::fromLatin1(key)) : QStringLiteral("");
    };
    View title = language.txtConfirmTitle;
    View content = language.txtConfirmContent;
    title.SetText(upperTitle ? text(titleKey).toUpper() : text(titleKey));
    content.SetText(text(contentKey));
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmPopup()
{
    Fill(Buttons::YesNo, "confirmTitleExit", true, "confirmContentExit");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmUpdate()
{
    Fill(Buttons::YesNo, "confirmTitleUpdate", true, "confirmContentUpdate");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmDeleteAllFavorites()
{
    Fill(Buttons::YesNo, "confirmTitleDeleteAllFavorites", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmSendEmailFeedback()
{
    Fill(Buttons::YesNo, "", false, "confirmSendEmailFeedback");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmMaxFavorites()
{
    Fill(Buttons::YesOnly, "alertMaxFavorites", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmViewAdToShowExplanation()
{
    Fill(Buttons::Advert, "confirmTitleExplanation", true, "confirmContentExplanation");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmViewAdToUnlockLevel()
{
    Fill(Buttons::Advert, "confirmTitleUnlock", true, "confirmContentUnlock");
}

void ConfirmPopup::ButtonYES()
{
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"ConfirmUpdate", [] { GameServices::gameServices->UpdateGameButton(); }},
        {"ConfirmExitTest",
         [] { UIScreenController::uIScreenController->ConfirmButtonBackClick_TestScreen(); }},
        {"ConfirmDeleteAllFavorites", [] { GameController::gameController->DeleteAllFavorite(); }},
        {"ConfirmMaxFavorites", [] {}},
        {"ConfirmSendEmailFeedback", [] {
             GameServices::gameServices->SendEmailFeedbackQuestion(
                 GameController::gameController->tempCurrentExerciseNumb);
         }}};
    for (const auto& [type, action] : actions) {
        if (typeConfirmPopup == QLatin1String(type)) {
            ClosePopupScreen();
            action();
            return;
        }
    }
}

void ConfirmPopup::ButtonNO()
{
    ClosePopupScreen();
}

void ConfirmPopup::ButtonYESshowAd()
{
    ClosePopupScreen();
}

void ConfirmPopup::ClosePopupScreen()
{
    GameController::gameController->confirmPopup.SetActive(false);
    GameController::gameController->confirmPopupShowStatus = false;
}
