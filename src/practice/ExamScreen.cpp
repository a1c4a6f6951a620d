#include "ExamScreen.h"

#include "MistakesScreen.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

ExamScreen* ExamScreen::examScreen = nullptr;

ExamScreen::ExamScreen(FrameLoop& loop) : TestListScreen(loop) {}

std::vector<ViewWiring::Binding> ExamScreen::ViewBindings()
{
    return {{"txtRetryMistakes_ExamScreen", &txtRetryMistakes, "examScreen"},
            {"wrapRetryMistakes_ExamScreen", &wrapRetryMistakes, "examScreen"},
            {"buttonRetryMistakes_ExamScreen", &buttonRetryMistakes, "examScreen"}};
}

void ExamScreen::OnViewsCreated(const char* /*part*/)
{
    LanguageController::languageController->KeepFilled({{&txtRetryMistakes, "retryMistakes"}});
    buttonRetryMistakes.OnTap(
        [] { MistakesScreen::StartMistakesTest(GameController::gameController->tempTopicID); });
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
    ShowRetryMistakes();
}

void ExamScreen::ShowRetryMistakes()
{
    GameController& game = *GameController::gameController;
    bool mistaken = false;
    if (game.ReadLearnerProgress()) {
        for (int id : game.learnerProgress.MistakenExerciseIDs())
            mistaken = mistaken || game.learnerProgress.TopicOf(id) == game.tempTopicID;
    }
    wrapRetryMistakes.SetActive(mistaken);
}
