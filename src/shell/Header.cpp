#include "Header.h"

#include "GameController.h"
#include "UIScreenController.h"
#include "engagement/GameServices.h"
#include "favorites/ViewFavoritesScreen.h"
#include "practice/TestScreen.h"

Header* Header::header = nullptr;

namespace {
// Translate mode dims the page behind the question so the translate buttons stand out.
void SetTranslateMode(bool on, View indicator, View background, View viewport)
{
    indicator.SetActive(on);
    background.SetActive(on);
    viewport.SetColor(on ? Rgba::FromBytes(255, 255, 255, 10) : Rgba::FromBytes(255, 255, 255));
}
} // namespace

std::vector<ViewWiring::Binding> Header::ViewBindings()
{
    return {{"buttonBack", &buttonBack},
            {"buttonTheory", &buttonTheory},
            {"buttonTranslate", &buttonTranslate},
            {"buttonTranslateChoose", &buttonTranslateChoose},
            {"buttonShare", &buttonShare},
            {"buttonSetting", &buttonSetting},
            {"iconButtonTranslate", &iconButtonTranslate},
            {"buttonSettingBackdrop", &buttonSettingBackdrop}};
}

void Header::OnCreate()
{
    HideAllButtonHeader();
    buttonBack.OnTap([this] { ButtonBackClick(); });
    buttonTheory.OnTap([this] { ButtonTheoryClick(); });
    buttonTranslate.OnTap([this] { ButtonTranslateClick(); });
    buttonShare.OnTap([this] { ButtonShareClick(); });
    buttonSetting.OnTap([this] { ButtonSettingClick(); });
    buttonSettingBackdrop.OnTap([this] { ButtonSettingClick(); });
}

void Header::HideAllButtonHeader()
{
    for (View* button : {&buttonBack, &buttonTheory, &buttonTranslate, &buttonTranslateChoose})
        button->SetActive(false);
}

void Header::ButtonBackClick()
{
    UIScreenController::uIScreenController->ShowBackScreen();
}

void Header::ButtonTheoryClick()
{
    GameController& game = *GameController::gameController;
    if (game.typeTestScreen == QLatin1String("randomTest") ||
        game.typeTestScreen == QLatin1String("mixedTest"))
        game.ShowHideTheoryPopup();
    else
        game.ShowTheoryTopic(game.tempTopicID);
}

void Header::ButtonTranslateClick()
{
    const QString top = UIScreenController::uIScreenController->TopScreen();
    if (top == QLatin1String(UIScreenController::TestScreenId)) {
        if (TestScreen::testScreen->buttonTranslateStatus)
            ButtonTranslateOFF_TestScreen();
        else
            ButtonTranslateON_TestScreen();
    } else if (top == QLatin1String(UIScreenController::ViewFavoritesScreenId)) {
        if (ViewFavoritesScreen::viewFavoritesScreen->buttonTranslateStatus)
            ButtonTranslateOFF_ViewFavoritesScreen();
        else
            ButtonTranslateON_ViewFavoritesScreen();
    }
}

void Header::ButtonTranslateON_TestScreen()
{
    TestScreen& test = *TestScreen::testScreen;
    test.ShowAllButtonTranslate();
    SetTranslateMode(true, buttonTranslateChoose, test.bodyBackground, test.bodyViewport);
}

void Header::ButtonTranslateOFF_TestScreen()
{
    TestScreen& test = *TestScreen::testScreen;
    test.HideAllButtonTranslate();
    SetTranslateMode(false, buttonTranslateChoose, test.bodyBackground, test.bodyViewport);
}

void Header::ButtonTranslateON_ViewFavoritesScreen()
{
    ViewFavoritesScreen& viewer = *ViewFavoritesScreen::viewFavoritesScreen;
    viewer.ShowAllButtonTranslate();
    SetTranslateMode(true, buttonTranslateChoose, viewer.bodyBackground, viewer.bodyViewport);
}

void Header::ButtonTranslateOFF_ViewFavoritesScreen()
{
    ViewFavoritesScreen& viewer = *ViewFavoritesScreen::viewFavoritesScreen;
    viewer.HideAllButtonTranslate();
    SetTranslateMode(false, buttonTranslateChoose, viewer.bodyBackground, viewer.bodyViewport);
}

void Header::ButtonShareClick()
{
    GameServices::gameServices->ShareGameButton();
}

void Header::ButtonSettingClick()
{
    GameController::gameController->settingPopup.SetActive(!buttonSettingStatus);
    buttonSettingStatus = !buttonSettingStatus;
}
