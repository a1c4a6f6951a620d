/*
 * Shows the exams of the topic in tempTopicID, with a button to practise the mistakes made in that
 * topic. OnCreate declares the screen to the navigator, which then calls Load on opening. Load
 * rebuilds the rows only when asked, but refreshes the title and the mistakes button every time.
 */
#include "ExamScreen.h"

#include "MistakesScreen.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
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
    // The topic is read at the moment of the tap, so one handler serves whichever topic is open.
    buttonRetryMistakes.OnTap(
        [] { MistakesScreen::StartMistakesTest(GameController::gameController->tempTopicID); });
}

void ExamScreen::OnCreate()
{
    ScreenDeclaration exams;
    exams.id = ScreenId::Exam;
    exams.load = [this](Rebuild rebuild) { Load(rebuild); };
    exams.header.theory = [] {
        const GameController& game = *GameController::gameController;
        return game.CheckTheoryTopic(game.tempTopicID);
    };
    UIScreenController::uIScreenController->Declare(std::move(exams));
}

void ExamScreen::Load(Rebuild rebuild)
{
    GameController& game = *GameController::gameController;
    if (rebuild == Rebuild::Yes)
        RebuildList(&GameController::LoadListExamItem, game.ListScrollView_ExamScreen);
    ShowTitle(game.tempTopicName);
    ShowRetryMistakes();
}

// Progress is read afresh here, and a test started from the button then uses what this read left
// in learnerProgress. When progress cannot be read the button is hidden.
void ExamScreen::ShowRetryMistakes()
{
    GameController& game = *GameController::gameController;
    bool mistaken = false;
    if (game.ReadLearnerProgress()) {
        // A single mistake whose topic matches is enough to show the button.
        for (int id : game.learnerProgress.MistakenExerciseIDs())
            mistaken = mistaken || game.learnerProgress.TopicOf(id) == game.tempTopicID;
    }
    wrapRetryMistakes.SetActive(mistaken);
}
