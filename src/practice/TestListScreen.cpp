#include "TestListScreen.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Header.h"

void TestListScreen::RebuildList(void (GameController::*loadList)(), View scrollView)
{
    GameController& game = *GameController::gameController;
    // From the top, unless the list places itself as it is built.
    scrollView.SetNormalizedPosition(0, 1);
    (game.*loadList)();
    game.HidePopupLoading();
}

void TestListScreen::ShowTitle(const QString& title)
{
    Header::header->txtName_Header.SetText(title);
}
