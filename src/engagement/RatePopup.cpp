#include "RatePopup.h"

#include "shell/GameController.h"
#include "shell/UIScreenController.h"

RatePopup* RatePopup::ratePopup = nullptr;

void RatePopup::ButtonNotNow()
{
    GameController::gameController->ratePopup.SetActive(false);
    GameController::gameController->ratePopupShowStatus = false;
}
