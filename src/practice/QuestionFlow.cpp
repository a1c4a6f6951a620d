/*
 * Puts one question of a running test on the test screen and judges the answer to it.
 * ProcessExerciseItem fills the shared TestScreen from the exercise at currentExerciseIndex,
 * CheckQuestionChoices compares a chosen column with that exercise's answer, and
 * ProcessShowExplanation fills the panel that follows. All three read the same index, so it must
 * lie inside myListExercise before they are called. Options are told apart by column rather than
 * by position, and OptionName turns a column back into its text.
 */
#include "ButtonChoiceItem.h"
#include "SentenceGap.h"
#include "TestScreen.h"
#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/Palette.h"

// Counts from zero: 2 gives C, while 0 and everything outside 1 to 3 fall to the default, A.
QString GameController::OptionLetter(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("B");
    case 2:
        return QStringLiteral("C");
    case 3:
        return QStringLiteral("D");
    default:
        return QStringLiteral("A");
    }
}

bool GameController::CheckQuestionChoices(OptionColumn chosen) const
{
    return myListExercise[currentExerciseIndex].answer == chosen;
}

bool GameController::CheckShowQuickResult() const
{
    return services_.preferences->Get(Settings::QuickResult) == 1;
}

void GameController::ProcessExerciseItem()
{
    TestScreen& screen = *TestScreen::testScreen;
    const LanguageController& language = *LanguageController::languageController;
    // A reference, because feedback and bookmarked are written back into the list entry; the
    // result screen later reads bookmarked from there.
    ExerciseEntity& exercise = myListExercise[currentExerciseIndex];
    tempCurrentExerciseID = exercise.exerciseId;
    screen.pathExercise = QStringLiteral("");

    const bool hasRequirement = !exercise.requirement.isEmpty();
    // The report text grows alongside the views. For exercise 12 it starts with "# 12" and a blank
    // line, then come the requirement in brackets if there is one, the question, one line for each
    // shown option and the answer.
    tempExerciseStringFeedback =
        QStringLiteral("# ") + QString::number(exercise.exerciseId) + QStringLiteral("\n\n");
    CheckButtonTheory(exercise.topicId, Header::header->buttonTheory);
    screen.TextQuestion.SetRichText(false);
    screen.TextQuestion.SetText(exercise.question);
    screen.TextRequirement.SetText(exercise.requirement);
    screen.BoxTextRequirement.SetActive(hasRequirement);
    tempExerciseStringFeedback += hasRequirement ? QStringLiteral("[") + exercise.requirement +
                                                       QStringLiteral("] \n") + exercise.question
                                                 : exercise.question;

    // Every button is reset, not only those filled below, so a button hidden for this question
    // starts the next one reset as well.
    for (const View& button : listButtonChoices)
        button.Attached<ButtonChoiceItem>().Reset();
    const QList<ExerciseOptionEntity>& options = exercise.options;
    for (int p = 0; p < listButtonChoices.size(); ++p) {
        View button = listButtonChoices[p];
        // With three options and four buttons, the button at p = 3 is hidden and skipped before
        // options[p] could be read past the end.
        button.SetActive(p < options.size());
        if (p >= options.size())
            continue;
        ButtonChoiceItem& choice = button.Attached<ButtonChoiceItem>();
        choice.column = options[p].column;
        choice.buttonChoiceName = options[p].text;
        choice.txtButtonChoiceName.SetText(options[p].text);
        // On screen the letters follow the position; the report names each option's column.
        choice.iconTrueFalse_Text.SetText(OptionLetter(p));
        choice.ShowReading(false, std::nullopt);
        choice.txtButtonChoiceName.SetColor(Palette::Current().choiceText);
        // If only columns A and C hold options, the screen shows A and B, but the report says A
        // and C. The answer line below uses the column too, so it agrees with these letters.
        tempExerciseStringFeedback += QStringLiteral("\n ") +
                                      OptionLetter(options[p].column.Index()) +
                                      QStringLiteral(": ") + options[p].text;
    }
    tempExerciseStringFeedback += QStringLiteral("\n-> ") +
                                  language.GetText(QStringLiteral("answer")) +
                                  QStringLiteral(": ") + OptionLetter(exercise.answer.Index());
    exercise.feedback = tempExerciseStringFeedback;

    screen.HideAllButtonTranslate();
    exercise.bookmarked = CheckFavoriteID(tempCurrentExerciseID);
    if (exercise.bookmarked)
        ButtonBookmarkTestScreen_SetOn();
    else
        ButtonBookmarkTestScreen_SetOff();

    // The label is written only at the first and the last question; those between keep what the
    // question before them showed.
    View nextLabel = screen.txtNext;
    if (currentExerciseIndex == 0)
        nextLabel.SetText(language.GetText(QStringLiteral("next")));
    else if (currentExerciseIndex == tempCountExercise - 1)
        nextLabel.SetText(language.GetText(QStringLiteral("finish")));

    screen.TextCountNumber.SetText(QString::number(currentExerciseIndex + 1) + QLatin1Char('/') +
                                   QString::number(tempCountExercise));
    screen.ShowCounts();
    screen.tempStatusChoice = false;
    screen.HideTextExplanation();
}

// For a wrong answer the entry of chosenOptions at the current index must already be set, because
// the text names that option.
void GameController::ProcessShowExplanation(bool choiceAnswer)
{
    TestScreen& screen = *TestScreen::testScreen;
    const ExerciseEntity& exercise = myListExercise[currentExerciseIndex];
    // Why the chosen option is wrong is not in the course, so a wrong answer names it at least.
    QString text = exercise.explanation;
    if (!choiceAnswer) {
        const QString chosen = LanguageController::Text("youChose")
                                   .arg(OptionName(exercise, chosenOptions[currentExerciseIndex]));
        // The chosen option comes first and the explanation follows after a space; without an
        // explanation the first part stands alone.
        text = text.isEmpty() ? chosen : chosen + QLatin1Char(' ') + text;
    }
    screen.wrapExplanation.SetActive(true);
    // A right answer without an explanation leaves the text empty. The panel still opens with its
    // colours, and only the text box inside is hidden.
    screen.wrapTextExplanation.SetActive(!text.isEmpty());
    if (!text.isEmpty())
        screen.TextExplanation.SetText(text);
    const Palette& palette = Palette::Current();
    screen.wrapExplanation.SetColor(choiceAnswer ? palette.accentSoft : palette.dangerSoft);
    screen.TextCompliment.SetColor(choiceAnswer ? palette.accentDark : palette.dangerDark);
    Tween::StartMoveY(screen.routines, screen.wrapExplanation, 0.0f, 0.15f);
}

// Searched rather than indexed, because a column can be empty and the position then differs from
// the column. Without a match the result is an empty string.
QString GameController::OptionName(const ExerciseEntity& exercise, OptionColumn column)
{
    for (const ExerciseOptionEntity& option : exercise.options) {
        if (option.column == column)
            return option.text;
    }
    return QString();
}

QString GameController::CompletedQuestion(const ExerciseEntity& exercise)
{
    return SentenceGap::Completed(exercise.question, OptionName(exercise, exercise.answer));
}
