#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// The home screen: the levels, and the random test, favorites and theory buttons.
class MainScreen : public Controller
{
public:
    MainScreen();
    ~MainScreen() override;

    static MainScreen* mainScreen;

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
};
