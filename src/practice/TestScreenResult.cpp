/*
 * Closes a finished test: swaps the question part for the result part, works out the percentage,
 * starts its animations, stores the result and then chooses the buttons. The counts come from the
 * answers tallied during the pass, while the kind of test and its place in the course come from
 * GameController. The animation handles are kept in resultAnimations_ so that a following test can
 * stop them. Storing comes before the buttons and the exam row because both depend on whether it
 * succeeded. The remaining methods refresh texts after a language change and lead on to a replay,
 * the next test or a test of the mistakes.
 */
#include "MistakesScreen.h"
#include "TestRow.h"
#include "TestScreen.h"
#include "engagement/GameServices.h"
#include "engagement/SoundController.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

// The result part of the test screen, shown after the last question.

void TestScreen::OnLoadShowResultScreen()
{
    GameController& game = *GameController::gameController;
    const LanguageController& language = *LanguageController::languageController;
    // The flag changes together with the two parts, so code that asks whether a question is on
    // screen gets the same answer as the learner sees.
    bodyTestScreen.SetActive(false);
    bodyTestScreenStatus = false;
    bodyResultScreen.SetActive(true);
    Header::header->buttonTranslate.SetActive(false);
    Header::header->buttonTheory.SetActive(false);

    FillResultLabels();
    TextNumberTotal_Result.SetText(QString::number(game.tempCountExercise));
    TextNumberCorrect_Result.SetText(QString::number(countTrueChoices));
    TextNumberIncorrect_Result.SetText(QString::number(countFalseChoices));

    // The casts keep the fraction, as integer division would give 0 for anything short of full
    // marks. With 2 right of 3, ratio is about 0.667, percentScore about 66.67, and the count-up
    // ends at 66 because the cast to int cuts the decimals.
    const float ratio = float(countTrueChoices) / float(game.tempCountExercise);
    percentScore = ratio * 100.0f;
    // The bar for wrong answers fills completely and the one for right answers stops at the ratio.
    // All three handles are kept together for StopResultAnimations.
    resultAnimations_ = {ShowScore(int(percentScore)),
                         DelaySetProcessBarCountTrue(0.0f, 1.0f, processBarFalse_Result, 0.00001f),
                         DelaySetProcessBarCountTrue(0.0f, ratio, processBarTrue_Result, 0.00001f)};
    // The pass is finished inside the callback, on the DataService the save hands over. An empty
    // return means the result was stored; otherwise the value says what kind of problem occurred.
    const std::optional<StorageProblem::Kind> problem =
        game.SaveScoreUserTest([this](DataService& user) { runningTest.Finish(user); });
    const bool saved = !problem;
    if (problem)
        TextNotSaved_Result.SetText(game.WriteFailureLine("resultNotSaved", *problem));
    // The notice is switched both ways, so one left by an earlier lost result disappears after a
    // successful save.
    TextNotSaved_Result.SetActive(!saved);

    // The avatar follows the score band; the praise and the colour follow the pass mark that
    // colours the lists.
    const int band = GameController::ScoreBand(percentScore);
    const bool passed = Passed(game.tempCountExercise, countTrueChoices);
    TextPercentScore_Result.SetColor(PassColour(passed));
    TextCongratulation_Result.SetText(
        RandomPhrase(passed ? language.listCongratulationGood : language.listCongratulationBad));
    light_Result.SetActive(passed);
    avatarBook_Result.SetPicture(game.ResultAvatar(band).Picture());

    game.ShowResultScreenQuestion();
    game.ScrollView_ResultScreenQuestion.SetNormalizedPosition(0, 1);
    ShowResultButtons(saved);
    // A random test belongs to no exam row; a lost result must not show on it.
    if (saved && game.testKind == TestKind::Topic) {
        // The result is already stored at this point, so a row that cannot be refreshed is only
        // logged and the result screen still gets finished.
        try {
            game.UpdateExamItem(game.tempExamNumber, game.tempExamID, game.tempCountExercise,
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
    // The word for the total is chosen by the number of exercises, so this label must be filled
    // after tempCountExercise is set for the test.
    TextTotal_Result.SetText(LanguageController::languageController->CountWord(
        GameController::gameController->tempCountExercise, QStringLiteral("totalQuestions")));
    TextCorrect_Result.SetText(LanguageController::Text("correct"));
    TextIncorrect_Result.SetText(LanguageController::Text("inCorrect"));
}

void TestScreen::RelabelTestScreen()
{
    // The test or its result stays as it is; only the texts the screen put together change.
    const GameController& game = *GameController::gameController;
    if (game.testKind == TestKind::Random)
        Header::header->txtName_Header.SetText(LanguageController::Text("testRandom"));
    // The index counts from 0, so in a test of 10 questions the button reads as the finish button
    // at index 9.
    if (game.currentExerciseIndex > 0 && game.currentExerciseIndex == game.tempCountExercise - 1)
        txtNext.SetText(LanguageController::Text("finish"));
    ShowCounts();
    if (bodyResultScreen.IsActive())
        FillResultLabels();
}

void TestScreen::StopResultAnimations()
{
    // Clearing the list after stopping keeps handles of ended routines from being stopped again at
    // the next call.
    for (RoutineHandle animation : resultAnimations_)
        routines.Stop(animation);
    resultAnimations_.clear();
}

void TestScreen::ShowResultButtons(bool saved)
{
    GameController& game = *GameController::gameController;
    bottomBar_Result.SetActive(true);
    // Practising mistakes is offered only when there is at least one, so ButtonPractiseMistakes
    // has something to collect.
    buttonPractiseMistakes.SetActive(countFalseChoices > 0);
    if (game.testKind == TestKind::Random) {
        buttonNextExam.SetActive(true);
        buttonTheory_Result.SetActive(true);
    } else if (game.testKind == TestKind::Topic) {
        // For a topic test both buttons depend on the course: whether the topic has theory to show
        // and whether another exam follows.
        game.CheckButtonTheory(game.tempTopicID, buttonTheory_Result);
        buttonNextExam.SetActive(game.CheckNextExamInTopic());
    } else if (game.testKind == TestKind::Mixed) {
        buttonTheory_Result.SetActive(true);
        // Storing this test is what opens the next one: a lost result offers it only when it
        // was open before.
        buttonNextExam.SetActive(game.CheckNextExamInMixed() &&
                                 (saved || game.MixedTestIsOpen(game.tempMixedNumber + 1)));
    } else {
        // Any other kind, such as a test of mistakes, has no next test to go on to.
        buttonNextExam.SetActive(false);
    }
}

RoutineHandle TestScreen::ShowScore(int score)
{
    return routines.Start(CountUp(score), QStringLiteral("ShowScore"));
}

Routine TestScreen::CountUp(int score)
{
    // The end is included: a score of 66 writes 67 texts, from 0% to 66%, and a score of 0 still
    // writes 0% once. The sound follows the last number.
    for (int i = 0; i <= score; ++i) {
        TextPercentScore_Result.SetText(QString::number(i) + QLatin1Char('%'));
        co_await FrameLoop::Wait(0.001);
    }
    SoundController::soundcontroller->PlaySoundResult();
}

void TestScreen::ButtonReplay()
{
    // Without a rebuild the test runs again on the exercises already loaded, so a replay asks the
    // same questions.
    UIScreenController::uIScreenController->ReloadScreen(ScreenId::Test, Rebuild::No);
}

void TestScreen::ButtonQuit()
{
    UIScreenController::uIScreenController->ShowMainScreen();
}

void TestScreen::ButtonNextExam()
{
    GameController::gameController->ProcessNextExam();
}

void TestScreen::ButtonPractiseMistakes()
{
    const GameController& game = *GameController::gameController;
    QList<int> wrong;
    // chosenOptions and myListExercise run in parallel, one entry per question. If only positions
    // 2 and 7 differ from their answers, the list holds those two exercise ids, in question order.
    for (int i = 0; i < game.tempCountExercise; ++i) {
        if (game.chosenOptions[i] != game.myListExercise[i].answer)
            wrong.append(game.myListExercise[i].exerciseId);
    }
    MistakesScreen::StartTest(wrong);
}
