/*
 * Lists the mixed tests of the chosen level: OnCreate hands the navigator a load callback, and
 * Load rebuilds the rows only when asked to but sets the title on each call.
 */
#include "MixedScreen.h"

#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

MixedScreen* MixedScreen::mixedScreen = nullptr;

MixedScreen::MixedScreen(FrameLoop& loop) : TestListScreen(loop) {}

void MixedScreen::OnCreate()
{
    ScreenDeclaration mixed;
    mixed.id = ScreenId::Mixed;
    mixed.load = [this](Rebuild rebuild) { Load(rebuild); };
    UIScreenController::uIScreenController->Declare(std::move(mixed));
}

void MixedScreen::Load(Rebuild rebuild)
{
    GameController& game = *GameController::gameController;
    if (rebuild == Rebuild::Yes)
        RebuildList(&GameController::LoadMixedItem, game.ListScrollView_MixedScreen);
    // Outside the rebuild branch, because the level name is part of the title and may differ
    // although the rows stay.
    ShowTitle(LanguageController::Text("mixed") + QStringLiteral(": ") + game.tempLevelName);
    if (rebuild == Rebuild::No)
        DebugLog::Write(QStringLiteral("OnLoadedMixedScreen"));
}
