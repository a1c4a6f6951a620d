#include "ExamScreen.h"

#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

ExamScreen* ExamScreen::examScreen = nullptr;

ExamScreen::ExamScreen(FrameLoop& loop) : TestListScreen(loop) {}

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
    RebuildList(&GameController::LoadListExamItem,
                GameController::gameController->ListScrollView_ExamScreen);
    LoadExamScreen();
}

void ExamScreen::OnLoadedExamScreen()
{
    LoadExamScreen();
}

void ExamScreen::LoadExamScreen()
{
    GameController& game = *GameController::gameController;
    ShowHeader(game.tempTopicName);
    game.CheckButtonTheory(game.tempTopicID, Header::header->buttonTheory);
}
