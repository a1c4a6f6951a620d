#include "MixedScreen.h"

#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

MixedScreen* MixedScreen::mixedScreen = nullptr;

MixedScreen::MixedScreen()
{
    mixedScreen = this;
}

MixedScreen::~MixedScreen()
{
    if (mixedScreen == this)
        mixedScreen = nullptr;
}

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
    GameController& game = *GameController::gameController;
    game.LoadMixedItem();
    game.StartDelayed(
        0.001, [] { GameController::gameController->HidePopupLoading(); }, "DelayHidePopupLoading");
    LoadMixedScreen();
    game.ListScrollView_MixedScreen.SetNormalizedPosition(0, 1);
}

void MixedScreen::OnLoadedMixedScreen()
{
    LoadMixedScreen();
    DebugLog::Write(QStringLiteral("OnLoadedMixedScreen"));
}

void MixedScreen::LoadMixedScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    LanguageController::languageController->txtName_Header.SetText(
        LanguageController::languageController->GetText(QStringLiteral("mixed")).toUpper() +
        QStringLiteral(": ") + GameController::gameController->tempLevelName);
}
