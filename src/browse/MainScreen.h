#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

// The home screen: the levels with their mastery, and the random test, favorites, mistakes,
// progress and theory buttons.
class MainScreen : public Controller
{
public:
    explicit MainScreen(FrameLoop& loop);

    static MainScreen* mainScreen;
    InstanceSlot<MainScreen> slot_{mainScreen, this};

    const char* Name() const override { return "MainScreen"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadMainScreen();
    void CheckButtonTheoryMainScreen();
    void ButtonTestRandom();
    void ButtonFavorites();
    void ButtonTheory();
    void ButtonMistakes();
    void ButtonProgress();
    // The level bars and the lines of the mistakes and progress cards, from the progress read
    // again.
    void ShowLearnerProgress();

    View screen, buttonTheory, buttonTestRandom, buttonFavorites, buttonMistakes, buttonProgress,
        txtMistakesDescription, txtProgressDescription;
    View txtRandomTest, txtFavorites, txtFavoriteDescription, txtMistakes, txtProgress;
    RoutineOwner routines;
};
