#include "ExamScreen.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

ExamScreen* ExamScreen::examScreen = nullptr;

ExamScreen::ExamScreen()
{
    examScreen = this;
}

ExamScreen::~ExamScreen()
{
    if (examScreen == this)
        examScreen = nullptr;
}

void ExamScreen::OnCreate()
{
    UIScreenController::PushWhenVisible(GameController::gameController->examScreen,
                                        UIScreenController::ExamScreenId);
    UIScreenController::uIScreenController->RegisterScreen(
        UIScreenController::ExamScreenId, [this] { OnLoadExamScreen(); },
        [this] { OnLoadedExamScreen(); });
}

void ExamScreen::OnLoadExamScreen()
{
    GameController& game = *GameController::gameController;
    game.LoadListExamItem();
    game.StartDelayed(
        0.001, [] { GameController::gameController->HidePopupLoading(); }, "DelayHidePopupLoading");
    LoadExamScreen();
    game.ListScrollView_ExamScreen.SetNormalizedPosition(0, 1);
}

void ExamScreen::OnLoadedExamScreen()
{
    LoadExamScreen();
}

void ExamScreen::LoadExamScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    GameController::gameController->CheckButtonTheory(GameController::gameController->tempTopicID,
                                                      Header::header->buttonTheory);
    LanguageController::languageController->txtName_Header.SetText(
        GameController::gameController->tempTopicName);
}
