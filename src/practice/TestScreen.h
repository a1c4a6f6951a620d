#pragma once

#include "RunningTest.h"
#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/Rebuild.h"
#include "shell/ScreenId.h"

#include <optional>
#include <vector>

struct Services;

// The test screen: the question part, where one exercise at a time is answered, and the result
// part shown after the last one.
class TestScreen : public Controller
{
public:
    explicit TestScreen(Services& services);

    static TestScreen* testScreen;
    InstanceSlot<TestScreen> slot_{testScreen, this};

    const char* Name() const override { return "TestScreen"; }
    const char* Part() const override { return ScreenId::Test; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnStart() override;
    void KeyChooseOption(int position);
    void OnViewsCreated(const char* part) override;

    // Assembly.
    // Builds the test anew (rebuild) or takes the exercises loaded for it as they are.
    void Load(Rebuild rebuild);
    void LoadTestScreen();

    // Question flow.
    void ShowExplanation(bool choiceAnswer);
    void ShowAnswerTrue();
    // The question's gap filled with the right option, once the answer is marked.
    void ShowCompletedQuestion();
    void ShowComplimentTrue();
    void ShowComplimentFalse();
    void CheckShowHideCountTrueFalse();
    // The counts of right and wrong answers so far, each read with what it counts.
    void ShowCounts();
    void ChangeSizeWrapContentTestScreenByExplanation();
    void ResetChangeSizeWrapContentTestScreenByExplanation();
    void HideTextExplanation();
    void SetProcessBarCountTrue(float fillAmountTo, View objectFillAmount);
    RoutineHandle DelaySetProcessBarCountTrue(float fillAmountFrom, float fillAmountTo,
                                              View objectFillAmount, float timeDuration);
    void ButtonNextQuestion();
    void SetContentOpacity(float opacity);
    void ShowAllButtonTranslate();
    void HideAllButtonTranslate();
    // The text behind translate button i: question, requirement, options 1-4, explanation.
    QString TranslatableText(int button) const;
    void ButtonReport();
    // Keeps the learner's answer to the question on screen (option column `optionID`).
    void RecordAnswer(OptionColumn chosen, bool right);

    // A test the app was stopped in: offered once the app has started, taken up on yes.
    void OfferResume();
    void ResumeTest();

    // Results.
    void OnLoadShowResultScreen();
    RoutineHandle ShowScore(int score);
    void ButtonReplay();
    void ButtonQuit();
    void ButtonNextExam();
    // A test of the questions of this pass answered wrong.
    void ButtonPractiseMistakes();

    View screen, bodyTestScreen, bodyBackground, bodyResultScreen, buttonNext, buttonPrev,
        wrapContentTestScreen, wrapExplanation, wrapTextExplanation, ScrollView_TestScreenQuestion,
        buttonTranslateQuestion, buttonTranslateRequirement, buttonTranslateOption1,
        buttonTranslateOption2, buttonTranslateOption3, buttonTranslateOption4,
        buttonTranslateExplanation, buttonNextExam, buttonBookmark, countTrueFalse,
        BoxTextRequirement, BoxTextQuestionItem, light_Result, buttonTheory_Result,
        bottomBar_Result, bodyViewport, processBarCountTrue, processBarTrue_Result,
        processBarFalse_Result, avatarBook, avatarBook_Result, buttonBookmarkIcon;
    View buttonReplay, buttonQuit, buttonReport, buttonRequestExplanation, buttonPractiseMistakes;
    bool tempStatusChoice = false;
    bool buttonTranslateStatus = false;
    // A question is on screen (not the result).
    bool bodyTestScreenStatus = false;
    bool buttonBookmarkStatus = false;
    int countTrueChoices = 0;
    int countFalseChoices = 0;
    int countComboTrue = 0;
    QString pathExercise;
    QString typeTest;
    float percentScore = 0.0f;
    float fillAmountProcessBarCountTrue = 0.0f;
    View TextQuestion, TextRequirement, TextExplanation, TextCountNumber, TextNumberCorrect,
        TextNumberIncorrect, TextCompliment;
    View TextTotal_Result, TextNumberTotal_Result, TextCorrect_Result, TextNumberCorrect_Result,
        TextIncorrect_Result, TextNumberIncorrect_Result, TextPercentScore_Result,
        TextCongratulation_Result, TextNotSaved_Result;
    View txtNext, txtPrev, txtExplanation, txtCorrect, txtIncorrect, txtReplay, txtNextExercise,
        txtPractiseMistakes;
    RoutineOwner routines;
    RunningTest runningTest;

private:
    Routine ProcessButtonNextQuestion();
    Routine FillBar(float from, float to, View image, float step);
    Routine CountUp(int score);
    // Leaves a test that cannot be shown, with a notice; nothing is stored.
    void AbandonTest(const QString& why);
    int RandomIndex(int size) const;
    // The shown option button whose option column is `column`; a null view when none is.
    View ChoiceButtonOfColumn(OptionColumn column) const;
    // One of the phrases at random; none from an empty list.
    QString RandomPhrase(const QStringList& phrases) const;
    // Replay, quit and what comes next; `saved` tells whether this result was stored.
    void ShowResultButtons(bool saved);
    // A new test leaves the result part: a count-up or bar still running from it would paint
    // the last result over the next one.
    void StopResultAnimations();
    void FillResultLabels();
    // The screen's texts in a new language, the test going on as it was.
    void RelabelTestScreen();
    // After LoadTestScreen: the pass is recorded from its first question, or a resumed one
    // gets its answers back; then its next question shows (the result when all are answered).
    void StartPass();
    bool TakeUpAnswers(const RunningTest::Interrupted& interrupted);
    // Sets the working state a test of this kind and id is started with; false when the course
    // no longer holds it.
    bool RestorePlace(TestKind kind, int testID);
    void DiscardInterrupted();

    // The stopped pass on offer, and the one being taken up until its screen shows.
    std::optional<RunningTest::Interrupted> interrupted_, resumed_;

    std::vector<RoutineHandle> resultAnimations_;
    Services& services_;
};
