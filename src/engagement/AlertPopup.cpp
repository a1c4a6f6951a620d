#include "AlertPopup.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"

AlertPopup* AlertPopup::alertPopup = nullptr;

AlertPopup::AlertPopup(FrameLoop& loop) : routines(loop) {}

void AlertPopup::ShowAlertPopup(const QString& textContent)
{
    txtAlertPopup.SetText(textContent);
    GameController::gameController->StartDelayed(
        routines, 1.0, [] { GameController::gameController->alertPopup.SetActive(false); },
        "HideAlertPopup");
}

void GameController::ShowAlertPopup(const QString& textContent)
{
    alertPopup.SetActive(true);
    AlertPopup::alertPopup->ShowAlertPopup(textContent);
}

void GameController::ShowUserDataRepaired(int results, int favorites)
{
    ShowAlertPopup(LanguageController::Text("userDataRepaired")
                       .arg(LanguageController::Count(results, "keptResults"),
                            LanguageController::Count(favorites, "keptFavorites")));
}
