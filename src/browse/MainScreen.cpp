/*
 * Runs the home screen: wires its buttons, declares it to the navigator and refreshes what it
 * shows. Each time the screen becomes visible, OnLoadMainScreen sets the title, the scroll
 * position and the theory button, then schedules ShowLearnerProgress for the level bars and card
 * texts. The button handlers either open another screen directly or first prepare its data through
 * GameController. The levels and topics are GameController's, so they must be loaded for the bars
 * and the theory button to be right.
 */
#include "MainScreen.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

MainScreen* MainScreen::mainScreen = nullptr;

MainScreen::MainScreen(FrameLoop& loop) : routines(loop) {}

std::vector<ViewWiring::Binding> MainScreen::ViewBindings()
{
    return {{ScreenId::Main, &screen},
            {"txtRandomTest_HomeScreen", &txtRandomTest},
            {"txtFavorites_HomeScreen", &txtFavorites},
            {"txtFavoriteDescription_HomeScreen", &txtFavoriteDescription},
            {"txtMistakes_HomeScreen", &txtMistakes},
            {"txtProgress_HomeScreen", &txtProgress},
            {"buttonTheory_HomeScreen", &buttonTheory},
            {"buttonTestRandom_HomeScreen", &buttonTestRandom},
            {"buttonFavorites_HomeScreen", &buttonFavorites},
            {"buttonMistakes_HomeScreen", &buttonMistakes},
            {"buttonProgress_HomeScreen", &buttonProgress},
            {"txtMistakesDescription_HomeScreen", &txtMistakesDescription},
            {"txtProgressDescription_HomeScreen", &txtProgressDescription}};
}

void MainScreen::OnCreate()
{
    using Label = LanguageController::Label;
    // The description texts of the mistakes and progress cards are not in this list: they contain
    // counts, so ShowLearnerProgress sets them.
    LanguageController::languageController->KeepFilled(
        {{&txtRandomTest, "testRandom"},
         {&txtFavorites, "favorites"},
         {&txtFavoriteDescription, "favoriteDescriptiton"},
         {&txtMistakes, "mistakes"},
         {&txtProgress, "progress"},
         {&buttonTheory, "theory", Label::ControlName}});
    screen.OnBecameVisible([this] { OnLoadMainScreen(); });
    buttonTestRandom.OnTap([this] { ButtonTestRandom(); });
    buttonFavorites.OnTap([this] { ButtonFavorites(); });
    buttonTheory.OnTap([this] { ButtonTheory(); });
    buttonMistakes.OnTap([this] { ButtonMistakes(); });
    buttonProgress.OnTap([this] { ButtonProgress(); });
    ScreenDeclaration main;
    main.id = ScreenId::Main;
    // Becoming visible already runs OnLoadMainScreen, so the loader repeats it only when a rebuild
    // is asked for.
    main.load = [this](Rebuild rebuild) {
        if (rebuild == Rebuild::Yes)
            OnLoadMainScreen();
    };
    main.header.back = false;
    main.home = true;
    UIScreenController::uIScreenController->Declare(std::move(main));
}

void MainScreen::OnLoadMainScreen()
{
    Header::header->txtName_Header.SetText(LanguageController::Text("appName"));
    GameController::gameController->ListScrollView_HomeScreen.SetNormalizedPosition(0, 1);
    CheckButtonTheoryMainScreen();
    // A frame later: the first frame of the app does not wait for the learner's progress.
    routines.StartManaged(AfterDelay(0.0, [this] { ShowLearnerProgress(); }),
                          QStringLiteral("ShowLearnerProgress"));
}

void MainScreen::ShowLearnerProgress()
{
    GameController& game = *GameController::gameController;
    // If the progress cannot be read, the bars and both card texts stay as they are instead of
    // showing zeros.
    if (!game.ReadLearnerProgress())
        return;
    game.ShowLevelMastery();
    const int mistakes = int(game.learnerProgress.MistakenExerciseIDs().size());
    // Without mistakes the card gets a sentence of its own. Otherwise Count makes the counted
    // phrase first, and that phrase fills the placeholder of the sentence.
    txtMistakesDescription.SetText(mistakes
                                       ? LanguageController::Text("mistakesToReview")
                                             .arg(LanguageController::Count(mistakes, "questions"))
                                       : LanguageController::Text("noMistakes"));
    // The cast cuts off the fraction: a share of 0.996 becomes 99, so an unfinished course is not
    // rounded up to 100.
    txtProgressDescription.SetText(
        LanguageController::Text("progressDescription")
            .arg(int(game.learnerProgress.OfCourse().MasteredShare() * 100.0f)));
}

void MainScreen::CheckButtonTheoryMainScreen()
{
    // LoadAllTopicItem sets this flag while reading the topics, so it has to run before this check
    // for the button to appear.
    buttonTheory.SetActive(GameController::gameController->anyTopicHasTheory);
}

void MainScreen::ButtonTestRandom()
{
    GameController& game = *GameController::gameController;
    game.testKind = TestKind::Random;
    // The test screen opens only if exercises could be loaded; otherwise the alert is shown and
    // the learner stays here.
    if (!game.LoadDataRandomExercises()) {
        game.ShowAlertPopup(
            LanguageController::languageController->GetText(QStringLiteral("testRandomError")));
        return;
    }
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Test, Rebuild::No);
}

void MainScreen::ButtonFavorites()
{
    GameController& game = *GameController::gameController;
    // A list that is still current opens without a rebuild. One that needs reloading goes through
    // RunLoadingStep, which is told whether the last known count is above kRowsPerFrame.
    if (!game.Favorites().NeedsReload()) {
        UIScreenController::uIScreenController->OpenScreen(ScreenId::Favorites, Rebuild::No);
        return;
    }
    // The favorites grow one at a time: as many as at the last visit is the size to expect.
    game.RunLoadingStep(
        game.Favorites().Count() > GameController::kRowsPerFrame, 0.01,
        [] {
            UIScreenController::uIScreenController->OpenScreen(ScreenId::Favorites, Rebuild::Yes);
        },
        "DelayShowFavoritesScreen");
}

void MainScreen::ButtonMistakes()
{
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Mistakes, Rebuild::Yes);
}

void MainScreen::ButtonProgress()
{
    // The progress screen ignores the flag and reads its data again on each load.
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Progress, Rebuild::Yes);
}

void MainScreen::ButtonTheory()
{
    GameController::gameController->ShowHideTheoryPopup();
}
