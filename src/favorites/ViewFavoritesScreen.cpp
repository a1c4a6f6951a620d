#include "ViewFavoritesScreen.h"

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

ViewFavoritesScreen* ViewFavoritesScreen::viewFavoritesScreen = nullptr;

ViewFavoritesScreen::ViewFavoritesScreen(const AppConfig& config, FrameLoop& loop)
    : routines(loop), config_(config)
{
}

std::vector<ViewWiring::Binding> ViewFavoritesScreen::ViewBindings()
{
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
    GameController& game = *GameController::gameController;
    // The option rows are the four rows of the viewer's list, in order.
    game.listButtonChoices_ViewFavoriteScreen.clear();
    View* rows[] = {&buttonOption1, &buttonOption2, &buttonOption3, &buttonOption4};
    for (int i = 0; i < wrapButtonChoices.ChildCount() && i < 4; ++i) {
        *rows[i] = wrapButtonChoices.Child(i);
        rows[i]->Attached<ButtonChoiceItem>();
        game.listButtonChoices_ViewFavoriteScreen.append(*rows[i]);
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
    if (buttonTranslateStatus)
        Header::header->SetTranslateMode(ScreenId::ViewFavorites, false);
    GameController& game = *GameController::gameController;
    if (step > 0)
        game.ProcessNextViewFavoritesItem();
    else
        game.ProcessPrevViewFavoritesItem();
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
    GameController::gameController->ProcessButtonBookmark_ViewFavoritesScreen();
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
    const GameController& game = *GameController::gameController;
    return game.myListFavorites[game.tempCurrentFavoriteNumb];
}

QString ViewFavoritesScreen::TranslatableText(int button) const
{
    const FavoriteEntity& f = CurrentFavorite();
    const QString* texts[] = {&f.question, &f.requirement, &f.option1,    &f.option2,
                              &f.option3,  &f.option4,     &f.explanation};
    return *texts[button];
}
