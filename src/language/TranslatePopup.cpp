#include "TranslatePopup.h"

#include "shell/GameController.h"
#include "shell/UIScreenController.h"

TranslatePopup* TranslatePopup::translatePopup = nullptr;

void TranslatePopup::ShowHideTranslatePopup()
{
    GameController& game = *GameController::gameController;
    game.translatePopupShowStatus = !game.translatePopupShowStatus;
    game.translatePopup.SetActive(game.translatePopupShowStatus);
}
