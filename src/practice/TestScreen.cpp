/*
 * Runs the test screen: it wires the views, resets the state for a new pass, moves from question
 * to question and shows how each answer turned out. Load fetches the exercises when asked to,
 * LoadTestScreen goes back to the first question, and ProcessButtonNextQuestion moves on until the
 * result takes over within the same screen. The exercises, the chosen options and the current
 * index live in GameController and are shared with it, while the counts, the streak and the
 * position of the progress bar are kept here. Options are matched by column, not by their place on
 * screen.
 */
#include "TestScreen.h"

#include "ButtonChoiceItem.h"
#include "MistakesScreen.h"
#include "engagement/ConfirmPopup.h"
#include "engagement/GameServices.h"
#include "engagement/SettingPopup.h"
#include "language/LanguageController.h"
#include "language/Translate.h"
#include "language/TranslateMode.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/FrameLoop.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/Palette.h"
#include "shell/UIScreenController.h"

TestScreen* TestScreen::testScreen = nullptr;

namespace {
// The explanation panel waits above its clipped slot and slides down into view.
constexpr float kExplanationHidden = -1000.0f;
} // namespace

TestScreen::TestScreen(Services& services)
    : routines(*services.loop),
      runningTest(services,
                  [](StorageProblem::Kind kind) {
                      // The controller is looked up when a write fails, not when this screen is
                      // constructed, so it need not exist yet at construction.
                      GameController& game = *GameController::gameController;
                      game.ShowAlertPopup(game.WriteFailureLine("answerNotSaved", kind));
                  }),
      services_(services)
{
}

// Pairs view names with the members that receive them. The two can differ, as with
// "TextNumbCorrect" and TextNumberCorrect, so renaming a member does not call for a new string,
// and a changed string has to match the view's name.
std::vector<ViewWiring::Binding> TestScreen::ViewBindings()
{
    return {{ScreenId::Test, &screen, ViewWiring::InFrame},
            {"txtNext_TestScreen", &txtNext},
            {"txtPrev_TestScreen", &txtPrev},
            {"txtExplanation_TestScreen", &txtExplanation},
            {"txtCorrect_ResultScreen", &txtCorrect},
            {"txtInCorrect_ResultScreen", &txtIncorrect},
            {"txtReplay_ResultScreen", &txtReplay},
            {"txtNextExercise_ResultScreen", &txtNextExercise},
            {"txtPractiseMistakes_Result", &txtPractiseMistakes},
            {"bodyTestScreen", &bodyTestScreen},
            {"bodyBackground", &bodyBackground},
            {"bodyResultScreen", &bodyResultScreen},
            {"buttonNext", &buttonNext},
            {"buttonPrev", &buttonPrev},
            {"wrapContentTestScreen", &wrapContentTestScreen},
            {"wrapExplanation", &wrapExplanation},
            {"wrapTextExplanation", &wrapTextExplanation},
            {"ScrollView_TestScreenQuestion", &ScrollView_TestScreenQuestion},
            {"buttonTranslateQuestion", &buttonTranslateQuestion},
            {"buttonTranslateRequirement", &buttonTranslateRequirement},
            {"buttonTranslateOption1", &buttonTranslateOption1},
            {"buttonTranslateOption2", &buttonTranslateOption2},
            {"buttonTranslateOption3", &buttonTranslateOption3},
            {"buttonTranslateOption4", &buttonTranslateOption4},
            {"buttonTranslateExplanation", &buttonTranslateExplanation},
            {"buttonNextExam", &buttonNextExam},
            {"buttonBookmark_TestScreen", &buttonBookmark},
            {"countTrueFalse", &countTrueFalse},
            {"BoxTextRequirement", &BoxTextRequirement},
            {"BoxTextQuestionItem", &BoxTextQuestionItem},
            {"light_Result", &light_Result},
            {"buttonTheory_Result", &buttonTheory_Result},
            {"bottomBar_Result", &bottomBar_Result},
            {"bodyViewport", &bodyViewport},
            {"processBarCountTrue", &processBarCountTrue},
            {"processBarTrue_Result", &processBarTrue_Result},
            {"processBarFalse_Result", &processBarFalse_Result},
            {"avatarBook", &avatarBook},
            {"avatarBook_Result", &avatarBook_Result},
            {"buttonBookmarkIcon_TestScreen", &buttonBookmarkIcon},
            {"buttonReplay_Result", &buttonReplay},
            {"buttonReport_TestScreen", &buttonReport},
            {"buttonRequestExplanation_TestScreen", &buttonRequestExplanation},
            {"buttonQuit_Result", &buttonQuit},
            {"buttonPractiseMistakes_Result", &buttonPractiseMistakes},
            {"TextQuestion", &TextQuestion},
            {"TextRequirement", &TextRequirement},
            {"TextExplanation", &TextExplanation},
            {"TextCountNumber", &TextCountNumber},
            {"TextNumbCorrect", &TextNumberCorrect},
            {"TextNumbIncorrect", &TextNumberIncorrect},
            {"TextCompliment", &TextCompliment},
            {"TextTotal_Result", &TextTotal_Result},
            {"TextNumbTotal_Result", &TextNumberTotal_Result},
            {"TextCorrect_Result", &TextCorrect_Result},
            {"TextNumbCorrect_Result", &TextNumberCorrect_Result},
            {"TextIncorrect_Result", &TextIncorrect_Result},
            {"TextNumbIncorrect_Result", &TextNumberIncorrect_Result},
            {"TextPercentScore_Result", &TextPercentScore_Result},
            {"TextCongralution_Result", &TextCongratulation_Result},
            {"TextNotSaved_Result", &TextNotSaved_Result}};
}

void TestScreen::OnCreate()
{
    screen.OnBecameVisible([this] { typeTest = QStringLiteral(""); });
    ScreenDeclaration test;
    test.id = ScreenId::Test;
    test.load = [this](Rebuild rebuild) { Load(rebuild); };
    // The notes of the question on screen, whatever the test draws from; leaving the test for
    // another is not offered there. The button shows with each question that has notes.
    test.header.openTheory = [] {
        GameController& game = *GameController::gameController;
        game.ShowTheoryTopic(game.myListExercise[game.currentExerciseIndex].topicId, false);
    };
    test.header.translate = Translate::IsConfigured(*services_.config);
    test.header.translateTarget = Header::TranslateTargetOf(*this);
    // Once the learner has answered or moved on, leaving the test asks first.
    test.leaveGuard = [this] {
        // The first question still unanswered counts as nothing to lose, so the test can be left
        // without asking. From the second question on, or once the first is answered, the popup
        // opens, and its Yes does the leaving.
        const bool underWay =
            bodyTestScreenStatus &&
            (GameController::gameController->currentExerciseIndex != 0 || tempStatusChoice);
        if (underWay)
            ConfirmPopup::confirmPopup->Open(QStringLiteral("ConfirmExitTest"));
        return underWay;
    };
    test.relabel = [this] { RelabelTestScreen(); };
    // Relies on the four option keys following each other in KeyCommand: position 2 is Option1 +
    // 2. The lambda copies position, since the loop variable is gone by the time a key is pressed.
    for (int position = 0; position < 4; ++position)
        test.keys[KeyCommand(int(KeyCommand::Option1) + position)] = [this, position] {
            KeyChooseOption(position);
        };
    // The result is shown within this same screen, so the key has to check that the question body
    // is the one showing.
    test.keys[KeyCommand::Next] = [this] {
        if (bodyTestScreen.IsActive())
            buttonNext.Tap();
    };
    UIScreenController::uIScreenController->Declare(std::move(test));
    // The pass is ended as Left before the screen goes. Otherwise it would still count as running
    // and be offered again at the next start.
    ConfirmPopup::confirmPopup->RegisterYes(QStringLiteral("ConfirmExitTest"), [this] {
        runningTest.End(Table_TestRun_UserDB::Left);
        UIScreenController::uIScreenController->LeaveScreen();
    });
    // Both answers are registered: Yes takes the interrupted pass up, and No discards it so that
    // it is not offered again.
    ConfirmPopup::confirmPopup->RegisterYes(QStringLiteral("ConfirmResumeTest"),
                                            [this] { ResumeTest(); });
    ConfirmPopup::confirmPopup->RegisterNo(QStringLiteral("ConfirmResumeTest"),
                                           [this] { DiscardInterrupted(); });
    SettingPopup::settingPopup->OnQuickResultChanged([this] { CheckShowHideCountTrueFalse(); });
}

// A key is a finger on the option at that position: a hidden one, or one that takes no taps
// (answered, translating), does nothing.
void TestScreen::KeyChooseOption(int position)
{
    // The position counts buttons as they stand in the list, not option columns. The bounds check
    // covers a list with fewer buttons than there are option keys.
    const QList<View>& choices = GameController::gameController->listButtonChoices;
    if (bodyTestScreen.IsActive() && position < choices.size() &&
        choices[position].IsShownOnScreen())
        View(choices[position]).Tap();
}

void TestScreen::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled(
        {{&txtNext, "next"},
         {&txtPrev, "prev"},
         {&txtExplanation, "explanation"},
         {&txtCorrect, "correct"},
         {&txtIncorrect, "inCorrect"},
         {&txtReplay, "replay"},
         {&txtNextExercise, "nextExercise"},
         {&txtPractiseMistakes, "practiseTheseMistakes"},
         {&buttonReport, "report", Label::ControlName},
         {&buttonRequestExplanation, "requestExplanation", Label::ControlName},
         {&buttonTheory_Result, "theory", Label::ControlName},
         {&buttonQuit, "home", Label::ControlName}});
    GameController& game = *GameController::gameController;
    const View choices = screen.FindChild(QStringLiteral("wrapButtonChoices_TestScreen"));
    // The button list belongs to the controller and outlives the views, so it is emptied first;
    // views created a second time would otherwise be added after the old ones.
    game.listButtonChoices.clear();
    for (int i = 0; i < choices.ChildCount(); ++i) {
        game.listButtonChoices.append(choices.Child(i));
        choices.Child(i).Attached<ButtonChoiceItem>();
    }
    wrapExplanation.SetY(kExplanationHidden);
    buttonNext.OnTap([this] { ButtonNextQuestion(); });
    buttonBookmark.OnTap(
        [] { GameController::gameController->ProcessButtonBookmark_TestScreen(); });
    buttonReport.OnTap([this] { ButtonReport(); });
    buttonRequestExplanation.OnTap([] {
        GameServices::gameServices->SendEmailRequestExplanation(
            GameController::gameController->currentExerciseIndex);
    });
    buttonReplay.OnTap([this] { ButtonReplay(); });
    buttonQuit.OnTap([this] { ButtonQuit(); });
    buttonNextExam.OnTap([this] { ButtonNextExam(); });
    buttonPractiseMistakes.OnTap([this] { ButtonPractiseMistakes(); });
    // Only a topic test has one topic whose notes can be opened directly. The other kinds go to
    // the theory popup instead.
    buttonTheory_Result.OnTap([] {
        GameController& game = *GameController::gameController;
        if (game.testKind == TestKind::Topic)
            game.ShowTheoryTopic(game.tempTopicID);
        else
            game.ShowHideTheoryPopup();
    });
    TranslateMode::WireButtons(*this, [this](int button) { return TranslatableText(button); });
}

// With Rebuild::Yes the exercises are read anew from the database; otherwise the list already held
// by the controller is used as it is. LoadTestScreen resets the index, the counts and the chosen
// options, so it has to run before StartPass and not after it.
void TestScreen::Load(Rebuild rebuild)
{
    GameController& game = *GameController::gameController;
    if (rebuild == Rebuild::Yes) {
        try {
            game.LoadAllExerciseItem();
        } catch (const std::exception& error) {
            AbandonTest(QString::fromUtf8(error.what()));
            return;
        }
        // An empty test has to stop here, because the methods of this screen index myListExercise
        // without checking for an empty list.
        if (game.tempCountExercise == 0) {
            AbandonTest(QStringLiteral("the test has no exercises"));
            return;
        }
    }
    LoadTestScreen();
    StartPass();
}

// Backs out of a test that cannot be shown: the interrupted pass, if there is one, is discarded,
// the screen is cancelled and the learner is told.
void TestScreen::AbandonTest(const QString& why)
{
    DebugLog::Write(QStringLiteral("The test cannot be shown: %1").arg(why));
    // A stopped test that cannot be shown any more is not offered again.
    if (const std::optional<RunningTest::Interrupted> left = std::exchange(resumed_, {}))
        runningTest.Discard(*left);
    // Cleared before the screen is cancelled, so the leave guard sees no test under way and does
    // not ask for confirmation.
    bodyTestScreenStatus = false;
    UIScreenController::uIScreenController->CancelScreen();
    GameController::gameController->ShowAlertPopup(LanguageController::Text("testLoadError"));
}

// Puts the screen back to the start of a test, whichever kind it is. The exercises must be loaded
// already, since the list of chosen options takes its size from their number.
void TestScreen::LoadTestScreen()
{
    GameController& game = *GameController::gameController;
    Header& header = *Header::header;
    bodyTestScreenStatus = true;
    tempStatusChoice = false;
    buttonTranslateStatus = false;
    bodyTestScreen.SetActive(true);
    bodyResultScreen.SetActive(false);
    bodyBackground.SetActive(false);
    bodyViewport.SetColor(Palette::Current().surface);
    buttonNext.SetInteractable(false);
    wrapTextExplanation.SetActive(false);
    fillAmountProcessBarCountTrue = 0.0f;
    // The result body has just been hidden, so its animations must not go on running behind the
    // new test.
    StopResultAnimations();

    View& title = Header::header->txtName_Header;
    // Bookmarking is offered for topic tests only. The subtitle is set just for topic and mixed
    // tests, which have a topic or a level to name.
    if (game.testKind == TestKind::Random) {
        buttonBookmark.SetActive(false);
        title.SetText(LanguageController::Text("testRandom"));
    } else if (game.testKind == TestKind::Topic) {
        buttonBookmark.SetActive(true);
        title.SetText(game.tempExamName);
        header.txtSubtitle_Header.SetText(game.tempTopicName);
    } else if (game.testKind == TestKind::Mixed) {
        buttonBookmark.SetActive(false);
        title.SetText(game.tempMixedName);
        header.txtSubtitle_Header.SetText(game.tempLevelName);
    } else if (game.testKind == TestKind::Mistakes) {
        buttonBookmark.SetActive(false);
        title.SetText(LanguageController::Text("mistakes"));
    }
    HideAllButtonTranslate();
    countTrueChoices = 0;
    countFalseChoices = 0;
    countComboTrue = 0;
    percentScore = 0.0f;
    game.currentExerciseIndex = 0;
    processBarCountTrue.SetFillAmount(0.0f);
    CheckShowHideCountTrueFalse();
    game.ClearChosenOptions();
}

// Gives -1 for an empty list, so callers have to check the result before they use it as an index.
int TestScreen::RandomIndex(int size) const
{
    return size > 0 ? services_.device->RandomRange(0, size) : -1;
}

QString TestScreen::RandomPhrase(const QStringList& phrases) const
{
    const int i = RandomIndex(int(phrases.size()));
    return i < 0 ? QString() : phrases[i];
}

void TestScreen::ShowExplanation(bool choiceAnswer)
{
    GameController::gameController->ProcessShowExplanation(choiceAnswer);
    ChangeSizeWrapContentTestScreenByExplanation();
}

void TestScreen::ShowAnswerTrue()
{
    GameController& game = *GameController::gameController;
    // The right option is the one whose column is the answer, wherever it stands on screen.
    const OptionColumn answerColumn = game.myListExercise[game.currentExerciseIndex].answer;
    // When no active button carries the answer's column, the view that comes back is empty and
    // nothing is marked.
    if (const View button = ChoiceButtonOfColumn(answerColumn)) {
        button.Attached<ButtonChoiceItem>().ShowMarked(true);
        button.Attached<ButtonChoiceItem>().ShowReading(false, true);
    }
}

void TestScreen::ShowCompletedQuestion()
{
    const GameController& game = *GameController::gameController;
    const QString completed =
        GameController::CompletedQuestion(game.myListExercise[game.currentExerciseIndex]);
    // A null text means the question has no gap or the option does not fit its gaps; the question
    // then stays on screen as it was written.
    if (completed.isNull())
        return;
    // The completed sentence carries bold tags, so the label has to take rich text for it. The
    // words themselves are already escaped.
    TextQuestion.SetRichText(true);
    TextQuestion.SetText(completed);
}

// Looks for the button by the column it carries, because its place on screen need not match.
// Inactive buttons are passed over even when their column matches, and an empty view is returned
// when none fits, so callers have to test the result.
View TestScreen::ChoiceButtonOfColumn(OptionColumn column) const
{
    for (const View& button : GameController::gameController->listButtonChoices) {
        if (button.IsActive() && button.Attached<ButtonChoiceItem>().column == column)
            return button;
    }
    return View();
}

void TestScreen::ShowComplimentTrue()
{
    GameController& game = *GameController::gameController;
    const LanguageController& language = *LanguageController::languageController;
    // An index without a picture leaves the current one showing, so the list may hold fewer
    // pictures than the five used below.
    const auto avatar = [&](int index) {
        if (index >= 0 && index < game.avatarTrue.size())
            avatarBook.SetPicture(game.avatarTrue[index].Picture());
    };
    // A streak comes before the total: two or more right answers in a row get the streak praise
    // even when more than six are right in all.
    if (countComboTrue > 1) {
        TextCompliment.SetText(QStringLiteral("x") + QString::number(countComboTrue) +
                               QLatin1Char(' ') + RandomPhrase(language.listComplimentComboTrue));
        const double r = double(float(countComboTrue) / float(game.tempCountExercise));
        // The picture follows the streak's share of the whole test. A streak of 5 in a test of 10
        // gives 0.5 and picture 2; a streak of 8 gives 0.8 and picture 4.
        avatar(r < 0.2 ? 0 : r < 0.4 ? 1 : r < 0.6 ? 2 : r < 0.8 ? 3 : 4);
    } else if (countTrueChoices > 6) {
        TextCompliment.SetText(RandomPhrase(language.listComplimentHightScore));
        // Picks picture 2 or 3, while the plain praise below picks 0 or 1.
        avatar(2 + RandomIndex(2));
    } else {
        TextCompliment.SetText(RandomPhrase(language.listComplimentTrue));
        avatar(RandomIndex(2));
    }
}

void TestScreen::ShowComplimentFalse()
{
    GameController& game = *GameController::gameController;
    TextCompliment.SetText(
        RandomPhrase(LanguageController::languageController->listComplimentFalse));
    const int a = RandomIndex(int(game.avatarFalse.size()));
    if (a >= 0)
        avatarBook.SetPicture(game.avatarFalse[a].Picture());
}

void TestScreen::CheckShowHideCountTrueFalse()
{
    countTrueFalse.SetActive(GameController::gameController->CheckShowQuickResult());
}

void TestScreen::ShowCounts()
{
    const QString right = QString::number(countTrueChoices);
    const QString wrong = QString::number(countFalseChoices);
    TextNumberCorrect.SetText(right);
    // The bare number does not say what it counts, so the label gives it in words as well.
    TextNumberCorrect.SetLabel(LanguageController::Text("countRight").arg(right));
    TextNumberIncorrect.SetText(wrong);
    TextNumberIncorrect.SetLabel(LanguageController::Text("countWrong").arg(wrong));
}

void TestScreen::ChangeSizeWrapContentTestScreenByExplanation()
{
    // The explanation takes its height from the question above it, which scrolls; the right
    // option, and the chosen one when both fit, stay on screen however tall the panel grows.
    GameController& game = *GameController::gameController;
    const OptionColumn answerColumn = game.myListExercise[game.currentExerciseIndex].answer;
    const OptionColumn chosenColumn = game.chosenOptions[game.currentExerciseIndex];
    QList<View> marked;
    // The right option is added first, ahead of the chosen one. After a right answer both columns
    // lead to the same button, which is then added only once.
    for (OptionColumn column : {answerColumn, chosenColumn}) {
        const View button = ChoiceButtonOfColumn(column);
        if (button && !marked.contains(button))
            marked.append(button);
    }
    ScrollView_TestScreenQuestion.KeepInView(marked);
}

void TestScreen::ResetChangeSizeWrapContentTestScreenByExplanation()
{
    // An empty list lifts the demand to keep buttons in view, so the next question does not scroll
    // for the options of the last one.
    ScrollView_TestScreenQuestion.KeepInView({});
}

void TestScreen::HideTextExplanation()
{
    wrapExplanation.SetActive(false);
}

void TestScreen::SetProcessBarCountTrue(float fillAmountTo, View objectFillAmount)
{
    routines.StartManaged(
        FillBar(fillAmountProcessBarCountTrue, fillAmountTo, objectFillAmount, 0.008f),
        QStringLiteral("FillProgressBar"));
    // The new target is stored at once, while the bar may still be moving. The running routine has
    // its own copy of the start value, and the next call starts from this target.
    fillAmountProcessBarCountTrue = fillAmountTo;
}

// Unlike SetProcessBarCountTrue, this takes its start value from the caller and leaves the stored
// bar position alone. The handle lets the caller follow the routine.
RoutineHandle TestScreen::DelaySetProcessBarCountTrue(float fillAmountFrom, float fillAmountTo,
                                                      View objectFillAmount, float timeDuration)
{
    return routines.Start(FillBar(fillAmountFrom, fillAmountTo, objectFillAmount, timeDuration),
                          QStringLiteral("DelaySetProcessBarCountTrue"));
}

Routine TestScreen::FillBar(float from, float to, View image, float step)
{
    // Moves up by 0.01 and waits for step after each move, so a longer way takes longer: from 0 to
    // 0.5 is about 50 moves. A target below the start takes no moves and is set at once by the
    // last line.
    for (float value = from; value < to; value += 0.01f) {
        image.SetFillAmount(value);
        co_await FrameLoop::Wait(step);
    }
    // The steps stop short of the target, and a bar already at its target takes none.
    image.SetFillAmount(to);
}

void TestScreen::SetContentOpacity(float opacity)
{
    wrapContentTestScreen.SetOpacity(opacity);
}

void TestScreen::ButtonNextQuestion()
{
    routines.StartManaged(ProcessButtonNextQuestion(), QStringLiteral("ProcessButtonNextQuestion"));
}

// Moves on in stages: fade out, change the content while it cannot be seen, fade in. What is shown
// next depends on the index, so it is raised only after the fade-out has had its time.
Routine TestScreen::ProcessButtonNextQuestion()
{
    GameController& game = *GameController::gameController;
    const auto fade = [this](float from, float to) {
        routines.StartManaged(Tween::Float(routines.Loop(), from, to, 0.1f,
                                           [this](float v) { SetContentOpacity(v); }),
                              QStringLiteral("FadeContent"));
    };
    // Both buttons go off before the first wait, so a second tap during the fade cannot raise the
    // index twice.
    buttonNext.SetInteractable(false);
    buttonPrev.SetInteractable(false);
    // Translation is switched off while the index still points to the question it was switched on
    // for.
    if (buttonTranslateStatus)
        Header::header->SetTranslateMode(ScreenId::Test, false);
    fade(1.0f, 0.0f);
    co_await FrameLoop::Wait(0.1);

    ++game.currentExerciseIndex;
    // The explanation is hidden, moved back above its slot and emptied, so the next question does
    // not start with the old text in view.
    wrapTextExplanation.SetActive(false);
    wrapExplanation.SetY(kExplanationHidden);
    TextExplanation.SetText(QStringLiteral(""));
    // In a test of 10, indexes 0 to 9 are questions, and reaching 10 brings the result. From then
    // on the index is past the end of myListExercise, so code that looks up the current exercise
    // must not run until it is reset.
    if (game.currentExerciseIndex < game.tempCountExercise)
        game.ProcessExerciseItem();
    else
        OnLoadShowResultScreen();
    wrapContentTestScreen.SetActive(false);
    co_await FrameLoop::Wait(0.1);

    wrapContentTestScreen.SetActive(true);
    fade(0.0f, 1.0f);
    ResetChangeSizeWrapContentTestScreenByExplanation();
}

// Needs a valid current index, as the requirement and explanation of that exercise are handed on.
// The icon's colour shows that the mode is on, and HideAllButtonTranslate sets it back.
void TestScreen::ShowAllButtonTranslate()
{
    const GameController& game = *GameController::gameController;
    const ExerciseEntity& exercise = game.myListExercise[game.currentExerciseIndex];
    TranslateMode::ShowButtons(*this, exercise.requirement, exercise.explanation);
    Header::header->iconButtonTranslate.SetColor(Palette::Current().translatingIcon);
}

void TestScreen::HideAllButtonTranslate()
{
    TranslateMode::HideButtons(*this);
    Header::header->iconButtonTranslate.SetColor(Palette::Current().textOnAccent);
}

QString TestScreen::TranslatableText(int button) const
{
    const GameController& game = *GameController::gameController;
    const ExerciseEntity& exercise = game.myListExercise[game.currentExerciseIndex];
    switch (button) {
    case 0:
        return exercise.question;
    case 1:
        return exercise.requirement;
    case 6:
        return exercise.explanation;
    default:
        // Buttons 2 to 5 stand for the options by their place in the list, so button 4 gives the
        // third one. With only three options, button 5 is past the end and gives a null text.
        return button - 2 < exercise.options.size() ? exercise.options[button - 2].text : QString();
    }
}

void TestScreen::ButtonReport()
{
    ConfirmPopup::confirmPopup->Open(QStringLiteral("ConfirmSendEmailFeedback"));
}
