#include "MixedScreen.h"

#include "language/LanguageController.h"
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
}

void MixedScreen::OnLoadMixedScreen()
{
    LoadMixedScreen();
    GameController::gameController->HidePopupLoading();
}

void MixedScreen::OnLoadedMixedScreen()
{
    LoadMixedScreen();
}

void MixedScreen::LoadMixedScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    LanguageController::languageController->txtName_Header.SetText(
        LanguageController::languageController->GetText(QStringLiteral("mixed")).toUpper() +
        QStringLiteral(": ") + GameController::gameController->tempLevelName);
}
