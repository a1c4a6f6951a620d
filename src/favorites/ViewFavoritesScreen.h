#pragma once

#include "data/FavoriteEntity.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/ScreenId.h"

class AppConfig;
class FavoritesList;
class GameController;

// One favorite at a time, with its right option marked and its explanation; pages through the
// loaded favorites.
class ViewFavoritesScreen : public Controller
{
public:
    ViewFavoritesScreen(GameController& game, FavoritesList& favorites, const AppConfig& config,
                        FrameLoop& loop);

    const char* Name() const override { return "ViewFavoritesScreen"; }
    const char* Part() const override { return ScreenId::ViewFavorites; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void OnLoadViewFavoritesScreen();
    // Shows the favorite at a place of the loaded list.
    void Show(int favoriteNumber);
    void ButtonNextClick();
    void ButtonPrevClick();
    void ButtonBookmarkClick();
    void ShowAllButtonTranslate();
    void HideAllButtonTranslate();
    QString TranslatableText(int button) const;

    View bodyBackground, buttonNext, buttonPrev, wrapExplanation, textExplanationTitle, explanation,
        iconExplanation, wrapButtonChoices, buttonTranslateQuestion, buttonTranslateRequirement,
        buttonTranslateOption1, buttonTranslateOption2, buttonTranslateOption3,
        buttonTranslateOption4, buttonTranslateExplanation, buttonOption1, buttonOption2,
        buttonOption3, buttonOption4, bodyViewport, BoxTextRequirement, BoxTextQuestionItem,
        buttonBookmarkIcon;
    View buttonBookmark, buttonReport;
    bool buttonTranslateStatus = false;
    bool buttonBookmarkStatus = false;
    View TextPathExercise, TextQuestion, TextRequirement, TextExplanationTitle, TextExplanation,
        TextCountNumber;
    View txtPrev, txtNext;
    RoutineOwner routines;

private:
    void Page(int step);
    const FavoriteEntity& CurrentFavorite() const;
    // The bookmark button's look and name for a bookmarked or removed favorite.
    void ShowBookmarked(bool bookmarked);
    // The option rows are hidden for a frame so their list lays them out anew.
    void ReactivateChoices();

    GameController& game_;
    FavoritesList& favorites_;
    const AppConfig& config_;
    // The place in the loaded favorites of the one shown.
    int shown_ = 0;
};
