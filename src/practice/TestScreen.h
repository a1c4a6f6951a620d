#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// The question flow and the result screen of the running test.
class TestScreen : public Controller
{
public:
    TestScreen();
    ~TestScreen() override;

    static TestScreen* testScreen;

    const char* Name() const override { return "TestScreen"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadTestScreen();
    void OnLoadedTestScreen();
    void ShowAllButtonTranslate();
    void HideAllButtonTranslate();

    View bodyBackground, bodyViewport;
    // A question is on screen (not the result).
    bool bodyTestScreenStatus = false;
    // An answer was chosen on the question on screen.
    bool tempStatusChoice = false;
    bool buttonTranslateStatus = false;
    QString typeTest;
};
