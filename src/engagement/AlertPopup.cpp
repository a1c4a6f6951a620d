#include "AlertPopup.h"

#include "shell/GameController.h"

AlertPopup* AlertPopup::alertPopup = nullptr;

AlertPopup::AlertPopup()
{
    alertPopup = this;
}

AlertPopup::~AlertPopup()
{
    if (alertPopup == this)
        alertPopup = nullptr;
}

void AlertPopup::ShowAlertPopup(const QString& textContent)
{
    txtAlertPopup.SetText(textContent);
    GameController::gameController->StartDelayed(
        1.0, [] { GameController::gameController->alertPopup.SetActive(false); }, "HideAlertPopup");
}

void GameController::ShowAlertPopup(const QString& textContent)
{
    alertPopup.SetActive(true);
    AlertPopup::alertPopup->ShowAlertPopup(textContent);
}
