#include "TestRow.h"
#include "TestScreen.h"
#include "engagement/GameServices.h"
#include "engagement/SoundController.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/Header.h"

// The result part of the test screen, shown after the last question.

namespace {
constexpr float kBottomBarHidden = -350.0f;
// How far the result page must be scrolled before the bottom bar slides in.
constexpr float kBottomBarThreshold = 2035.0f;
} // namespace

void TestScreen::OnLoadShowResultScreen()
{
    GameController& game = *GameController::gameController;
    const LanguageController& language = *LanguageController::languageController;
    bodyTestScreen.SetActive(false);
    bodyTestScreenStatus = false;
    bodyResultScreen.SetActive(true);
    statusShowHideBottomBar_Result = false;
    Header::header->buttonTranslate.SetActive(false);
    Header::header->buttonTheory.SetActive(false);
    bottomBar_Result.SetActive(false);

    FillResultLabels();
    TextNumbTotal_Result.SetText(QString::number(game.tempCountExercise));
    TextNumbCorrect_Result.SetText(QString::number(countTrueChoices));
    TextNumbIncorrect_Result.SetText(QString::number(countFalseChoices));

    const float ratio = float(countTrueChoices) / float(game.tempCountExercise);
    percentScore = ratio * 100.0f;
    resultAnimations_ = {ShowScore(int(percentScore)),
                         DelaySetProcessBarCountTrue(0.0f, 1.0f, processBarFalse_Result, 0.00001f),
                         DelaySetProcessBarCountTrue(0.0f, ratio, processBarTrue_Result, 0.00001f)};
    const std::optional<StorageProblem::Kind> problem =
        game.SaveScoreUserTest([this](DataService& user) { runningTest.Finish(user); });
    const bool saved = !problem;
    if (problem)
        TextNotSaved_Result.SetText(game.WriteFailureLine("resultNotSaved", *problem));
    TextNotSaved_Result.SetActive(!saved);

    // The avatar follows the score band; the praise and the colour follow the pass mark that
    // colours the lists.
    const int band = GameController::ScoreBand(percentScore);
    const bool passed = Passed(game.tempCountExercise, countTrueChoices);
    TextPercentScore_Result.SetColor(PassColour(passed));
    TextCongralution_Result.SetText(
        RandomPhrase(passed ? language.listCongratulationGood : language.listCongratulationBad));
    light_Result.SetActive(passed);
    avatarBook_Result.SetPicture(game.ResultAvatar(band).Picture());

    game.ShowResultScreenQuestion();
    game.ScrollView_ResultScreenQuestion.SetNormalizedPosition(0, 1);
    // The rows are laid out by the next frames; a page that cannot scroll gets its bar then.
    game.StartDelayed(
        routines, 0.05, [this] { CheckScrollViewResultShowHideButton(); }, "CheckResultBottomBar");
    ShowResultButtons(saved);
    // A random test belongs to no exam row; a lost result must not show on it.
    if (saved && game.typeTestScreen == QLatin1String("topicTest")) {
        try {
            game.UpdateExamItem(game.tempExamNumb, game.tempExamID, game.tempCountExercise,
                                countTrueChoices);
        } catch (const std::exception& error) {
            DebugLog::Write(QStringLiteral("The exam row keeps its old score: %1")
                                .arg(QString::fromUtf8(error.what())));
        }
    }
    GameServices::gameServices->ScheduleRatePopUp(bodyResultScreen);
}

void TestScreen::FillResultLabels()
{
    TextTotal_Result.SetText(LanguageController::languageController->CountWord(
        GameController::gameController->tempCountExercise, QStringLiteral("totalQuestions")));
    TextCorrect_Result.SetText(LanguageController::Text("correct"));
    TextIncorrect_Result.SetText(LanguageController::Text("inCorrect"));
}

void TestScreen::RelabelTestScreen()
{
    // The test or its result stays as it is; only the texts the screen put together change.
    const GameController& game = *GameController::gameController;
    if (game.typeTestScreen == QLatin1String("randomTest"))
        LanguageController::languageController->txtName_Header.SetText(
            LanguageController::Text("testRandom"));
    if (game.tempCurrentExerciseNumb > 0 &&
        game.tempCurrentExerciseNumb == game.tempCountExercise - 1)
        LanguageController::languageController->txtNext_TestScreen.SetText(
            LanguageController::Text("finish"));
    if (bodyResultScreen.IsActive())
        FillResultLabels();
}

void TestScreen::StopResultAnimations()
{
    for (RoutineHandle animation : resultAnimations_)
        routines.Stop(animation);
    resultAnimations_.clear();
}

void TestScreen::ShowResultButtons(bool saved)
{
    GameController& game = *GameController::gameController;
    if (game.typeTestScreen == QLatin1String("randomTest")) {
        buttonNextExam.SetActive(true);
        buttonTheory_Result.SetActive(true);
    } else if (game.typeTestScreen == QLatin1String("topicTest")) {
        game.CheckButtonTheory(game.tempTopicID, buttonTheory_Result);
        buttonNextExam.SetActive(game.CheckNextExamInTopic());
    } else if (game.typeTestScreen == QLatin1String("mixedTest")) {
        buttonTheory_Result.SetActive(true);
        // Storing this test is what opens the next one: a lost result offers it only when it
        // was open before.
        buttonNextExam.SetActive(game.CheckNextExamInMixed() &&
                                 (saved || game.MixedTestIsOpen(game.tempMixedNumb + 1)));
    } else {
        buttonNextExam.SetActive(false);
    }
}

RoutineHandle TestScreen::ShowScore(int score)
{
    return routines.Start(CountUp(score), QStringLiteral("ShowScore"));
}

Routine TestScreen::CountUp(int score)
{
    for (int i = 0; i <= score; ++i) {
        TextPercentScore_Result.SetText(QString::number(i) + QLatin1Char('%'));
        co_await FrameLoop::Wait(0.001);
    }
    SoundController::soundcontroller->PlaySoundResult();
}

void TestScreen::ButtonReplay()
{
    OnLoadedTestScreen();
}

void TestScreen::ButtonQuit()
{
    Header::header->ButtonBackClick();
}

void TestScreen::ButtonNextExam()
{
    GameController::gameController->ProcessNextExam();
}

void TestScreen::CheckScrollViewResultShowHideButton()
{
    GameController& game = *GameController::gameController;
    // listResultContent reads how far the page is scrolled (y) and how far it can scroll
    // (height). A page too short to scroll past the threshold shows the bar at its end, so
    // replay, next and quit are always within reach.
    const float y = listResultContent.Y();
    const bool pastThreshold = y > kBottomBarThreshold || y >= listResultContent.Height() - 1.0f;
    if (statusShowHideBottomBar_Result && !pastThreshold) {
        game.AnimationObjectMoveY(routines, bottomBar_Result, kBottomBarHidden, 0.1f);
        statusShowHideBottomBar_Result = false;
        // Scrolled back down within the slide: the bar stays.
        game.StartDelayed(
            routines, 0.1,
            [this] {
                if (!statusShowHideBottomBar_Result)
                    bottomBar_Result.SetActive(false);
            },
            "DelayHideBottomBar_Result");
    } else if (!statusShowHideBottomBar_Result && pastThreshold) {
        bottomBar_Result.SetActive(true);
        game.AnimationObjectMoveY(routines, bottomBar_Result, 0.0f, 0.2f);
        statusShowHideBottomBar_Result = true;
    }
}
