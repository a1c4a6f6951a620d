#include "ConfirmPopup.h"

#include "shell/GameController.h"
#include "shell/UIScreenController.h"

ConfirmPopup* ConfirmPopup::confirmPopup = nullptr;

void ConfirmPopup::OnLoadPopupScreen_ConfirmPopup() {}

void ConfirmPopup::ClosePopupScreen()
{
    GameController::gameController->confirmPopup.SetActive(false);
    GameController::gameController->confirmPopupShowStatus = false;
}
