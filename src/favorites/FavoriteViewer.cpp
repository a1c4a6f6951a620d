/*
 * Shows one favorite at a time, with its options, right answer and explanation, and lets the
 * learner step through the list or change the bookmark. ProcessViewFavoritesItem fills the whole
 * screen and records the place and exercise id; the next, previous and bookmark actions work from
 * those two values. The option rows are reused from one favorite to the next, so each is reset
 * before it is filled.
 */
#include "ViewFavoritesScreen.h"
#include "language/LanguageController.h"
#include "practice/ButtonChoiceItem.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

namespace {

// Undoes what marking the right answer changes: the picture, the colors and the hidden option
// letter. Without it, the row marked for the last favorite would still look right for the next
// one.
void ResetRow(ButtonChoiceItem& row)
{
    const GameController& game = *GameController::gameController;
    row.iconTrueFalse_Text.SetActive(true);
    const Palette& palette = Palette::Current();
    row.iconTrueFalse_Text.SetColor(palette.textMuted);
    row.iconTrueFalse_Image.SetPicture(game.iconCircle.Picture());
    row.buttonChoiceText_Object.SetPicture(game.bgButtonChoice.Picture());
    row.buttonChoiceText_Object.SetColor(palette.surface);
    row.txtButtonChoiceName.SetColor(palette.text);
    row.btnChoiceItem.SetActive(false);
}
} // namespace

void GameController::ProcessViewFavoritesItem(int favoriteNumb)
{
    ViewFavoritesScreen& viewer = *ViewFavoritesScreen::viewFavoritesScreen;
    // favoriteNumb is used unchecked, so it must be from 0 to the list's size less one.
    const FavoriteEntity& favorite = myListFavorites[favoriteNumb];
    const int count = int(myListFavorites.size());
    tempCurrentFavoriteNumb = favoriteNumb;
    tempCurrentExerciseID = favorite.exerciseId;
    viewer.TextPathExercise.SetText(favorite.path);
    // Places count from 0 but are shown from 1: place 0 of 12 reads "1/12".
    viewer.TextCountNumber.SetText(QString::number(favoriteNumb + 1) + QLatin1Char('/') +
                                   QString::number(count));

    viewer.TextRequirement.SetText(favorite.requirement);
    viewer.TextQuestion.SetText(favorite.question);
    // The feedback text grows in step with the screen: question first, with any requirement in
    // brackets before it, then a line per option shown, then the answer. Assigning here drops the
    // text of the favorite shown before.
    tempExerciseStringFeedback = favorite.requirement.isEmpty()
                                     ? favorite.question
                                     : QStringLiteral("[") + favorite.requirement +
                                           QStringLiteral("] \n") + favorite.question;

    const QString* options[] = {&favorite.option1, &favorite.option2, &favorite.option3,
                                &favorite.option4};
    for (int i = 0; i < listButtonChoices_ViewFavoriteScreen.size(); ++i) {
        View rowView = listButtonChoices_ViewFavoriteScreen[i];
        ButtonChoiceItem& row = rowView.Attached<ButtonChoiceItem>();
        ResetRow(row);
        row.column = OptionColumn::FromIndex(i);
        // The i < 4 test comes first because `options` has four entries, while the number of row
        // views is not fixed here; further rows are hidden like those with an empty text.
        const bool present = i < 4 && !options[i]->isEmpty();
        rowView.SetActive(present);
        row.txtButtonChoiceName.SetText(present ? *options[i] : QStringLiteral(""));
        // Skips the letter and the feedback line, so a hidden option does not appear in the
        // feedback text either. Later options keep the letter of their own column.
        if (!present)
            continue;
        row.buttonChoiceName = *options[i];
        row.iconTrueFalse_Text.SetText(DetectChoicesNumb(i));
        row.ShowReading(false, std::nullopt);
        tempExerciseStringFeedback +=
            QStringLiteral("\n ") + DetectChoicesNumb(i) + QStringLiteral(": ") + *options[i];
    }
    // The stored answer counts from 1: 3 becomes index 2, the third row. A stored 0 becomes -1,
    // and the check below then marks no row.
    const int answer = favorite.answer - 1;
    if (answer >= 0 && answer < listButtonChoices_ViewFavoriteScreen.size()) {
        // Has to follow the loop, whose ResetRow would otherwise wipe these colors and pictures.
        ButtonChoiceItem& right =
            listButtonChoices_ViewFavoriteScreen[answer].Attached<ButtonChoiceItem>();
        right.iconTrueFalse_Image.SetPicture(iconTrue.Picture());
        right.iconTrueFalse_Text.SetActive(false);
        right.buttonChoiceText_Object.SetPicture(bgButtonChoice_Choose.Picture());
        right.buttonChoiceText_Object.SetColor(Palette::Current().accent);
        right.txtButtonChoiceName.SetColor(Palette::Current().textOnAccent);
        right.ShowReading(false, true);
    }
    tempExerciseStringFeedback +=
        QStringLiteral("\n") +
        LanguageController::languageController->GetText(QStringLiteral("answer")) +
        QStringLiteral(": ") + DetectChoicesNumb(answer);

    const bool explained = !favorite.explanation.isEmpty();
    // The wrapper stays active even without an explanation; only the three parts inside it are
    // hidden.
    viewer.wrapExplanation.SetActive(true);
    for (View* part : {&viewer.iconExplanation, &viewer.textExplanationTitle, &viewer.explanation})
        part->SetActive(explained);
    if (explained)
        viewer.TextExplanation.SetText(favorite.explanation);

    viewer.HideAllButtonTranslate();
    // The loaded list can hold a favorite whose bookmark was just removed, so the button follows
    // the entry's own flag.
    if (favorite.bookmarked)
        ButtonBookmarkViewFavoritesScreen_SetOn();
    else
        ButtonBookmarkViewFavoritesScreen_SetOff();
    // These two limits are what keeps the steps inside the list, as the next and previous methods
    // do not check. With 12 favorites, place 11 turns next off; with one, both are off.
    viewer.buttonPrev.SetInteractable(favoriteNumb > 0);
    viewer.buttonNext.SetInteractable(favoriteNumb + 1 < count);
    ReActiveWrapButtonChoices();
}

void GameController::ReActiveWrapButtonChoices()
{
    ViewFavoritesScreen& viewer = *ViewFavoritesScreen::viewFavoritesScreen;
    View choices = viewer.wrapButtonChoices;
    choices.SetActive(false);
    // The wrapper is switched off now and on again by a routine 0.001 s later. The lambda holds
    // its own copy of the view because the local is gone by then, and is mutable so that it can
    // call SetActive on that copy.
    viewer.routines.StartManaged(
        AfterDelay(0.001, [choices]() mutable { choices.SetActive(true); }),
        QStringLiteral("ReActiveWrapButtonChoices"));
}

void GameController::ProcessNextViewFavoritesItem()
{
    // Relies on buttonNext being off at the last favorite; a call from there would read past the
    // end of myListFavorites.
    ProcessViewFavoritesItem(tempCurrentFavoriteNumb + 1);
}

void GameController::ProcessPrevViewFavoritesItem()
{
    ProcessViewFavoritesItem(tempCurrentFavoriteNumb - 1);
}

void GameController::ButtonBookmarkViewFavoritesScreen_SetOn()
{
    // Sets only the button. The entry's own flag is changed through MarkBookmarked, before this is
    // called for a tap.
    ViewFavoritesScreen::viewFavoritesScreen->buttonBookmarkStatus = true;
    ViewFavoritesScreen::viewFavoritesScreen->buttonBookmarkIcon.SetPicture(iconBookmark.Picture());
    ViewFavoritesScreen::viewFavoritesScreen->buttonBookmark.SetLabel(BookmarkLabel(true));
}

void GameController::ButtonBookmarkViewFavoritesScreen_SetOff()
{
    ViewFavoritesScreen::viewFavoritesScreen->buttonBookmarkStatus = false;
    ViewFavoritesScreen::viewFavoritesScreen->buttonBookmarkIcon.SetPicture(
        iconNotBookmark.Picture());
    ViewFavoritesScreen::viewFavoritesScreen->buttonBookmark.SetLabel(BookmarkLabel(false));
}

void GameController::ProcessButtonBookmark_ViewFavoritesScreen()
{
    // Kept in a local because it decides twice: which write to run, and which look to give the
    // button afterwards.
    const bool bookmarked = ViewFavoritesScreen::viewFavoritesScreen->buttonBookmarkStatus;
    const bool stored = bookmarked
                            ? ProcessRemoveFavoriteItem_Favoritescreen(tempCurrentExerciseID,
                                                                       tempCurrentFavoriteNumb)
                            : ProcessInsertFavoriteItem_Favoritescreen(tempCurrentExerciseID,
                                                                       tempCurrentFavoriteNumb);
    // A failed write has already shown its alert, so the button just keeps its old look.
    if (!stored)
        return;
    if (bookmarked)
        ButtonBookmarkViewFavoritesScreen_SetOff();
    else
        ButtonBookmarkViewFavoritesScreen_SetOn();
    favoritesNeedReload = true;
}
