/*
 * Ties the mixed test list to the navigator: OnCreate registers a loader, which rebuilds the rows
 * through GameController and writes the header, and a second callback, which writes the header
 * again and logs.
 */
#include "MixedScreen.h"

#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

MixedScreen* MixedScreen::mixedScreen = nullptr;

MixedScreen::MixedScreen(FrameLoop& loop) : TestListScreen(loop) {}

void MixedScreen::OnCreate()
{
    UIScreenController::PushWhenVisible(GameController::gameController->mixedScreen,
                                        UIScreenController::MixedScreenId);
    UIScreenController::uIScreenController->RegisterScreen(
        UIScreenController::MixedScreenId, [this] { OnLoadMixedScreen(); },
        [this] { OnLoadedMixedScreen(); });
}

void MixedScreen::OnLoadMixedScreen()
{
    RebuildList(&GameController::LoadMixedItem,
                GameController::gameController->ListScrollView_MixedScreen);
    LoadMixedScreen();
}

void MixedScreen::OnLoadedMixedScreen()
{
    LoadMixedScreen();
    DebugLog::Write(QStringLiteral("OnLoadedMixedScreen"));
}

void MixedScreen::LoadMixedScreen()
{
    // The title joins the translated word and tempLevelName, so the level must be chosen before
    // the screen is loaded.
    ShowHeader(LanguageController::Text("mixed") + QStringLiteral(": ") +
               GameController::gameController->tempLevelName);
}
