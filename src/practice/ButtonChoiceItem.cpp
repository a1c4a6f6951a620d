/*
 * Runs one answer option of a question: it binds the option's views, answers a tap on it and shows
 * the outcome. A tap is recorded in the GameController and the TestScreen, which hold the state
 * shared by the options. Depending on CheckShowQuickResult, the option is then marked right or
 * wrong, or just as chosen. The screen's `tempStatusChoice` lets one answer through, and Reset
 * gives the option its unanswered look again.
 */
#include "ButtonChoiceItem.h"

#include "TestScreen.h"
#include "engagement/SoundController.h"
#include "language/LanguageController.h"
#include "platform/ViewWiring.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

ButtonChoiceItem* ButtonChoiceItem::buttonChoiceItem = nullptr;

ButtonChoiceItem::ButtonChoiceItem(View item) : btnChoiceItem(item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonChoiceItem"),
                     {{"txtButtonChoiceName", &txtButtonChoiceName},
                      {"iconTrueFalse_Object", &iconTrueFalse_Object},
                      {"iconTrueFalse_Text", &iconTrueFalse_Text},
                      {"buttonChoiceText_Object", &buttonChoiceText_Object},
                      {"iconTrueFalse_Image", &iconTrueFalse_Image},
                      {"keyHint_Choice", &keyHint_Choice}});
    // Capturing `this` relies on the controller living as long as the view it listens to, as one
    // made through View::Attached does.
    item.OnTap([this] { ClickButtonChoiceItem(); });
}

// Undoes the pictures, colours and hidden views of an answer. The label, checked state and
// description stay until ShowReading sets them.
void ButtonChoiceItem::Reset()
{
    const GameController& game = *GameController::gameController;
    iconTrueFalse_Text.SetActive(true);
    keyHint_Choice.SetActive(true);
    iconTrueFalse_Image.SetPicture(game.iconCircle.Picture());
    const Palette& palette = Palette::Current();
    iconTrueFalse_Object.SetColor(palette.surface);
    buttonChoiceText_Object.SetPicture(game.bgButtonChoice.Picture());
    buttonChoiceText_Object.SetColor(palette.surface);
    txtButtonChoiceName.SetColor(palette.text);
}

void ButtonChoiceItem::ShowReading(bool chosen, std::optional<bool> right)
{
    // With the text "B" and the name "Four" the label is "B, Four". The text can still be read
    // after ShowMarked has hidden its view.
    btnChoiceItem.SetLabel(iconTrueFalse_Text.Text() + QStringLiteral(", ") + buttonChoiceName);
    btnChoiceItem.SetChecked(chosen);
    // An empty `right` means the result is not to be told, and so clears the description; a false
    // one is read out as wrong.
    btnChoiceItem.SetAccessibleDescription(
        right ? LanguageController::Text(*right ? "choiceRight" : "choiceWrong") : QString());
}

void ButtonChoiceItem::ShowMarked(bool right)
{
    const GameController& game = *GameController::gameController;
    iconTrueFalse_Text.SetActive(false);
    iconTrueFalse_Image.SetPicture(right ? game.iconTrue.Picture() : game.iconFalse.Picture());
    buttonChoiceText_Object.SetPicture(game.bgButtonChoice_Choose.Picture());
    const Palette& palette = Palette::Current();
    // The background picture is the same for both results, so the colour and the icon tell them
    // apart.
    buttonChoiceText_Object.SetColor(right ? palette.accent : palette.danger);
    txtButtonChoiceName.SetColor(palette.textOnAccent);
}

void ButtonChoiceItem::ClickButtonChoiceItem()
{
    GameController& game = *GameController::gameController;
    TestScreen& screen = *TestScreen::testScreen;
    // The favorite viewer shows options too, but nothing is answered there.
    if (!game.listButtonChoices.contains(btnChoiceItem))
        return;
    // A second tap on the same question stops here, before the counts could change twice.
    if (screen.tempStatusChoice || screen.buttonTranslateStatus)
        return;
    game.chosenOptions[game.currentExerciseIndex] = column;
    // Answered: the keys choose nothing more.
    for (const View& button : game.listButtonChoices)
        button.Attached<ButtonChoiceItem>().keyHint_Choice.SetActive(false);
    const bool right = game.CheckQuestionChoices(column);
    screen.RecordAnswer(column, right);
    SoundController& sound = *SoundController::soundcontroller;
    if (right) {
        ++screen.countTrueChoices;
        ++screen.countComboTrue;
    } else {
        // The combo counts right answers in a row: right, right, wrong, right gives 1, 2, 0, 1,
        // while `countTrueChoices` reaches 3.
        screen.countComboTrue = 0;
        ++screen.countFalseChoices;
    }
    if (game.CheckShowQuickResult()) {
        ShowMarked(right);
        ShowReading(true, right);
        if (right) {
            sound.PlaySoundTrue();
            screen.ShowComplimentTrue();
        } else {
            sound.PlaySoundFalse();
            screen.ShowAnswerTrue();
            screen.ShowComplimentFalse();
        }
        screen.ShowCompletedQuestion();
        screen.ShowExplanation(right);
        screen.ShowCounts();
    } else {
        // Recorded only: the learner sees which option was chosen, not whether it was right.
        buttonChoiceText_Object.SetPicture(game.bgButtonChoice_Choose.Picture());
        buttonChoiceText_Object.SetColor(Palette::Current().quickMark);
        ShowReading(true, std::nullopt);
        if (right)
            screen.ShowComplimentTrue();
        else
            screen.ShowComplimentFalse();
        sound.PlaySoundButton();
    }
    // Closes the question to further taps through the check at the top; it has to be cleared
    // before another answer is taken.
    screen.tempStatusChoice = true;
    screen.buttonNext.SetInteractable(true);
    // The index starts at 0, so the third of 10 exercises gives 3 / 10 = 0.3. Without the casts,
    // whole-number division would give 0.
    screen.SetProcessBarCountTrue(float(game.currentExerciseIndex + 1) /
                                      float(game.tempCountExercise),
                                  screen.processBarCountTrue);
}
