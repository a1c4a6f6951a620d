#include "TestListScreen.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Header.h"

void TestListScreen::RebuildList(void (GameController::*loadList)(), View scrollView)
{
    GameController& game = *GameController::gameController;
    (game.*loadList)();
    game.StartDelayed(
        routines, 0.001, [] { GameController::gameController->HidePopupLoading(); },
        "DelayHidePopupLoading");
    scrollView.SetNormalizedPosition(0, 1);
}

void TestListScreen::ShowHeader(const QString& title)
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    LanguageController::languageController->txtName_Header.SetText(title);
}
