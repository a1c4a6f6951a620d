#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

// The home screen: the levels, and the random test, favorites and theory buttons.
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
    void OnLoadedMainScreen();
    void CheckButtonTheoryMainScreen();
    void ButtonTestRandom();
    void ButtonFavorites();
    void ButtonTheory();

    View buttonTheory, buttonTestRandom, buttonFavorites;
    RoutineOwner routines;
};
