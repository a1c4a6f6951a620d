#include "TestScreen.h"

#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

TestScreen* TestScreen::testScreen = nullptr;

TestScreen::TestScreen()
{
    testScreen = this;
}

TestScreen::~TestScreen()
{
    if (testScreen == this)
        testScreen = nullptr;
}

std::vector<ViewWiring::Binding> TestScreen::ViewBindings()
{
    return {{"bodyBackground", &bodyBackground}, {"bodyViewport", &bodyViewport}};
}

void TestScreen::OnCreate()
{
    GameController::gameController->testScreen.OnBecameVisible([this] {
        typeTest = QStringLiteral("");
        UIScreenController::uIScreenController->PushScreen(UIScreenController::TestScreenId);
    });
}

void TestScreen::OnLoadTestScreen()
{
    OnLoadedTestScreen();
}

void TestScreen::OnLoadedTestScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    Header::header->buttonTranslate.SetActive(true);
}

void TestScreen::ShowAllButtonTranslate()
{
    buttonTranslateStatus = true;
}

void TestScreen::HideAllButtonTranslate()
{
    buttonTranslateStatus = false;
}
