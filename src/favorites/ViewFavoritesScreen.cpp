/*
 * Shows one favorite at a time with its options, the right answer marked, and its explanation.
 * Show takes a position in FavoritesList and fills the views from it; paging calls Show again with
 * the neighbouring position, while bookmarking and translating work on the position Show stored in
 * shown_. Show also leaves the exercise's id and a plain-text copy of it in GameController. It
 * therefore has to run before any of those actions, and again after the list is reloaded, since a
 * position may then mean another favorite.
 */
#include "ViewFavoritesScreen.h"

#include "FavoritesList.h"
#include "engagement/GameServices.h"
#include "language/LanguageController.h"
#include "language/Translate.h"
#include "language/TranslateMode.h"
#include "practice/ButtonChoiceItem.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/Palette.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

namespace {
// Option rows are reused from one favorite to the next, so this undoes what Show did to the row of
// the right answer: the pictures, the colours and the hidden letter. Without it the old answer
// would stay marked.
void ResetRow(const GameController& game, ButtonChoiceItem& row)
{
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

ViewFavoritesScreen::ViewFavoritesScreen(GameController& game, FavoritesList& favorites,
                                         const AppConfig& config, FrameLoop& loop)
    : routines(loop), game_(game), favorites_(favorites), config_(config)
{
}

std::vector<ViewWiring::Binding> ViewFavoritesScreen::ViewBindings()
{
    // The four option rows are not bound by name; OnViewsCreated takes them from the children of
    // wrapButtonChoices.
    return {{"txtPrev_ViewFavorites", &txtPrev},
            {"txtNext_ViewFavorites", &txtNext},
            {"bodyBackground_ViewFavoritesScreen", &bodyBackground},
            {"buttonNext_ViewFavorites", &buttonNext},
            {"buttonPrev_ViewFavorites", &buttonPrev},
            {"wrapExplanation_ViewFavorites", &wrapExplanation},
            {"textExplanationTitle", &textExplanationTitle},
            {"explanation_ViewFavorites", &explanation},
            {"iconExplanation", &iconExplanation},
            {"wrapButtonChoices_ViewFavorites", &wrapButtonChoices},
            {"buttonTranslateQuestion_ViewFavorites", &buttonTranslateQuestion},
            {"buttonTranslateRequirement_ViewFavorites", &buttonTranslateRequirement},
            {"buttonTranslateOption1_ViewFavorites", &buttonTranslateOption1},
            {"buttonTranslateOption2_ViewFavorites", &buttonTranslateOption2},
            {"buttonTranslateOption3_ViewFavorites", &buttonTranslateOption3},
            {"buttonTranslateOption4_ViewFavorites", &buttonTranslateOption4},
            {"buttonTranslateExplanation_ViewFavorites", &buttonTranslateExplanation},
            {"bodyViewport_ViewFavoritesScreen", &bodyViewport},
            {"BoxTextRequirement_ViewFavorites", &BoxTextRequirement},
            {"BoxTextQuestionItem_ViewFavorites", &BoxTextQuestionItem},
            {"buttonBookmarkIcon_ViewFavorites", &buttonBookmarkIcon},
            {"buttonBookmark_ViewFavorites", &buttonBookmark},
            {"buttonReport_ViewFavorites", &buttonReport},
            {"TextPathExercise", &TextPathExercise},
            {"TextQuestion_ViewFavorites", &TextQuestion},
            {"TextRequirement_ViewFavorites", &TextRequirement},
            {"TextExplanationTitle_ViewFavorites", &TextExplanationTitle},
            {"TextExplanation_ViewFavorites", &TextExplanation},
            {"TextCountNumber_ViewFavorites", &TextCountNumber}};
}

void ViewFavoritesScreen::OnCreate()
{
    // The flag is ignored: the viewer always shows the favorite chosen last.
    ScreenDeclaration viewer;
    viewer.id = ScreenId::ViewFavorites;
    // Loading only resets the views; the favorite itself is put in by Show, which the favorites
    // list calls after opening the screen.
    viewer.load = [this](Rebuild) { OnLoadViewFavoritesScreen(); };
    viewer.header.translate = Translate::IsConfigured(config_);
    viewer.header.translateTarget = Header::TranslateTargetOf(*this);
    // The favorites list under the viewer is shown as it was left.
    viewer.below = Rebuild::No;
    UIScreenController::uIScreenController->Declare(std::move(viewer));
}

void ViewFavoritesScreen::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled(
        {{&txtPrev, "prev"}, {&txtNext, "next"}, {&buttonReport, "report", Label::ControlName}});
    // The option rows are the four rows of the viewer's list, in order.
    game_.listButtonChoices_ViewFavoriteScreen.clear();
    View* rows[] = {&buttonOption1, &buttonOption2, &buttonOption3, &buttonOption4};
    // With fewer than four children the list is simply shorter; Show goes by its size, so it does
    // not touch a row that was not found.
    for (int i = 0; i < wrapButtonChoices.ChildCount() && i < 4; ++i) {
        *rows[i] = wrapButtonChoices.Child(i);
        rows[i]->Attached<ButtonChoiceItem>();
        game_.listButtonChoices_ViewFavoriteScreen.append(*rows[i]);
    }
    buttonNext.OnTap([this] { ButtonNextClick(); });
    buttonPrev.OnTap([this] { ButtonPrevClick(); });
    buttonBookmark.OnTap([this] { ButtonBookmarkClick(); });
    buttonReport.OnTap([] { GameServices::gameServices->SendEmailFeedbackQuestion_Favorites(); });
    TranslateMode::WireButtons(*this, [this](int button) { return TranslatableText(button); });
}

void ViewFavoritesScreen::OnLoadViewFavoritesScreen()
{
    bodyBackground.SetActive(false);
    bodyViewport.SetColor(Palette::Current().surface);
    HideAllButtonTranslate();
    TextExplanationTitle.SetText(
        LanguageController::languageController->GetText(QStringLiteral("explanation")));
}

void ViewFavoritesScreen::Page(int step)
{
    // Translate mode is ended first, while shown_ still names the favorite being left. The range
    // is not checked here: Show makes Prev inactive at the first favorite and Next at the last.
    if (buttonTranslateStatus)
        Header::header->SetTranslateMode(ScreenId::ViewFavorites, false);
    Show(shown_ + step);
}

void ViewFavoritesScreen::ButtonNextClick()
{
    Page(1);
}

void ViewFavoritesScreen::ButtonPrevClick()
{
    Page(-1);
}

void ViewFavoritesScreen::ButtonBookmarkClick()
{
    // The state before the tap decides the direction: a bookmarked favorite is removed, any other
    // is inserted again.
    const bool bookmarked = buttonBookmarkStatus;
    const int exerciseID = game_.tempCurrentExerciseID;
    const int favoriteNumber = shown_;
    const bool stored =
        bookmarked ? game_.ProcessRemoveFavoriteItem_Favoritescreen(exerciseID, favoriteNumber)
                   : game_.ProcessInsertFavoriteItem_Favoritescreen(exerciseID, favoriteNumber);
    // On failure the icon, the state and the reload mark all stay as they were.
    if (!stored)
        return;
    ShowBookmarked(!bookmarked);
    // The loaded entries are not changed by this method; the mark asks for a fresh read before the
    // list is next shown.
    favorites_.MarkForReload();
}

void ViewFavoritesScreen::ShowAllButtonTranslate()
{
    const FavoriteEntity& favorite = CurrentFavorite();
    TranslateMode::ShowButtons(*this, favorite.requirement, favorite.explanation);
    Header::header->iconButtonTranslate.SetColor(Palette::Current().textOnAccent);
}

void ViewFavoritesScreen::HideAllButtonTranslate()
{
    TranslateMode::HideButtons(*this);
}

const FavoriteEntity& ViewFavoritesScreen::CurrentFavorite() const
{
    return favorites_.entries[shown_];
}

QString ViewFavoritesScreen::TranslatableText(int button) const
{
    const FavoriteEntity& f = CurrentFavorite();
    // The order is the numbering of the translate buttons, so button must be 0 to 6: 0 gives the
    // question, 2 the first option, 6 the explanation.
    const QString* texts[] = {&f.question, &f.requirement, &f.option1,    &f.option2,
                              &f.option3,  &f.option4,     &f.explanation};
    return *texts[button];
}

void ViewFavoritesScreen::Show(int favoriteNumber)
{
    // favoriteNumber must be a valid position. favorite refers into entries, so the list must not
    // be reloaded while this method runs.
    const FavoriteEntity& favorite = favorites_.entries[favoriteNumber];
    const int count = favorites_.Count();
    shown_ = favoriteNumber;
    game_.tempCurrentExerciseID = favorite.exerciseId;
    TextPathExercise.SetText(favorite.path);
    // Position 2 of 12 favorites reads 3/12.
    TextCountNumber.SetText(QString::number(favoriteNumber + 1) + QLatin1Char('/') +
                            QString::number(count));

    TextRequirement.SetText(favorite.requirement);
    TextQuestion.SetText(favorite.question);
    // Starts the plain-text copy anew; the options and the answer are appended further down, so
    // their order in this method is their order in the text.
    game_.tempExerciseStringFeedback = favorite.requirement.isEmpty()
                                           ? favorite.question
                                           : QStringLiteral("[") + favorite.requirement +
                                                 QStringLiteral("] \n") + favorite.question;

    const QString* options[] = {&favorite.option1, &favorite.option2, &favorite.option3,
                                &favorite.option4};
    for (int i = 0; i < game_.listButtonChoices_ViewFavoriteScreen.size(); ++i) {
        View rowView = game_.listButtonChoices_ViewFavoriteScreen[i];
        ButtonChoiceItem& row = rowView.Attached<ButtonChoiceItem>();
        ResetRow(game_, row);
        row.column = OptionColumn::FromIndex(i);
        // An empty option hides its row but keeps its place, so the answer number still points to
        // the right row: with option 2 empty, answer 3 marks the third row as before. The test i <
        // 4 comes first so that the array is not read past its end.
        const bool present = i < 4 && !options[i]->isEmpty();
        rowView.SetActive(present);
        row.txtButtonChoiceName.SetText(present ? *options[i] : QStringLiteral(""));
        if (!present)
            continue;
        row.buttonChoiceName = *options[i];
        row.iconTrueFalse_Text.SetText(GameController::OptionLetter(i));
        row.ShowReading(false, std::nullopt);
        game_.tempExerciseStringFeedback += QStringLiteral("\n ") +
                                            GameController::OptionLetter(i) + QStringLiteral(": ") +
                                            *options[i];
    }
    // Answers count from 1 and rows from 0: answer 3 marks row 2, while 0 gives -1 and marks none.
    // The marking has to follow the loop, whose ResetRow would wipe it.
    const int answer = favorite.answer - 1;
    if (answer >= 0 && answer < game_.listButtonChoices_ViewFavoriteScreen.size()) {
        ButtonChoiceItem& right =
            game_.listButtonChoices_ViewFavoriteScreen[answer].Attached<ButtonChoiceItem>();
        right.iconTrueFalse_Image.SetPicture(game_.iconTrue.Picture());
        right.iconTrueFalse_Text.SetActive(false);
        right.buttonChoiceText_Object.SetPicture(game_.bgButtonChoice_Choose.Picture());
        right.buttonChoiceText_Object.SetColor(Palette::Current().accent);
        right.txtButtonChoiceName.SetColor(Palette::Current().textOnAccent);
        right.ShowReading(false, true);
    }
    game_.tempExerciseStringFeedback +=
        QStringLiteral("\n") +
        LanguageController::languageController->GetText(QStringLiteral("answer")) +
        QStringLiteral(": ") + GameController::OptionLetter(answer);

    const bool explained = !favorite.explanation.isEmpty();
    // The wrapper stays on even without an explanation; just the three views below are hidden.
    wrapExplanation.SetActive(true);
    for (View* part : {&iconExplanation, &textExplanationTitle, &explanation})
        part->SetActive(explained);
    if (explained)
        TextExplanation.SetText(favorite.explanation);

    HideAllButtonTranslate();
    ShowBookmarked(favorite.bookmarked);
    // With five favorites Prev is off at position 0 and Next at position 4, where 4 + 1 < 5 fails;
    // a single favorite turns both off. Page relies on this.
    buttonPrev.SetInteractable(favoriteNumber > 0);
    buttonNext.SetInteractable(favoriteNumber + 1 < count);
    ReactivateChoices();
}

void ViewFavoritesScreen::ReactivateChoices()
{
    // The callback holds its own copy of the view and needs nothing else of this object. The view
    // stays off until the delay has passed; switching it off and on in one go would leave it no
    // time off.
    View choices = wrapButtonChoices;
    choices.SetActive(false);
    routines.StartManaged(AfterDelay(0.001, [choices]() mutable { choices.SetActive(true); }),
                          QStringLiteral("ReActiveWrapButtonChoices"));
}

void ViewFavoritesScreen::ShowBookmarked(bool bookmarked)
{
    // ButtonBookmarkClick reads this to choose between removing and inserting, so it must change
    // together with the icon.
    buttonBookmarkStatus = bookmarked;
    buttonBookmarkIcon.SetPicture(bookmarked ? game_.iconBookmark.Picture()
                                             : game_.iconNotBookmark.Picture());
    buttonBookmark.SetLabel(GameController::BookmarkLabel(bookmarked));
}
