#include "shell/GameController.h"

void GameController::ShowWelcomePopup()
{
    // No greeting yet: the popup stays closed.
    welcomePopup.SetActive(false);
    welcomePopupShowStatus = false;
}
