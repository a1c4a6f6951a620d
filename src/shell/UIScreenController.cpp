#include "UIScreenController.h"

#include "GameController.h"
#include "Header.h"
#include "browse/MainScreen.h"
#include "browse/TopicScreen.h"
#include "engagement/AdsController.h"
#include "engagement/ConfirmPopup.h"
#include "engagement/RatePopup.h"
#include "favorites/FavoritesFilterPopup.h"
#include "favorites/FavoritesScreen.h"
#include "favorites/ViewFavoritesScreen.h"
#include "language/TranslatePopup.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/InAppBrowser.h"
#include "platform/Services.h"
#include "practice/ExamScreen.h"
#include "practice/MixedScreen.h"
#include "practice/TestScreen.h"
#include "theory/TheoryPopup.h"

UIScreenController* UIScreenController::uIScreenController = nullptr;

UIScreenController::UIScreenController(Services& services)
    : loop_(*services.loop), browser_(services.browser)
{
    uiScreens = {{MainScreenId, {}},         {TopicScreenId, {}}, {ExamScreenId, {}},
                 {MixedScreenId, {}},        {TestScreenId, {}},  {FavoritesScreenId, {}},
                 {ViewFavoritesScreenId, {}}};
}

UIScreenController::~UIScreenController()
{
    loop_.RemoveFrameCallback(frameCallback_);
}

std::vector<ViewWiring::Binding> UIScreenController::ViewBindings()
{
    // The screens' view names are those of GameController's screen fields.
    static const char* const names[] = {"mainScreen",        "topicScreen", "examScreen",
                                        "mixedScreen",       "testScreen",  "favoritescreen",
                                        "viewFavoriteScreen"};
    std::vector<ViewWiring::Binding> bindings;
    for (int i = 0; i < uiScreens.size(); ++i)
        bindings.push_back({names[i], &uiScreens[i].view});
    return bindings;
}

void UIScreenController::OnCreate()
{
    stack_ScreensShowing.clear();
    frameCallback_ = loop_.AddFrameCallback([this] { CheckBackKey(); });
}

void UIScreenController::OnStart()
{
    PushScreen(MainScreenId);
    ProcessShowScreen(MainScreenId, false);
}

void UIScreenController::PushScreen(const QString& id)
{
    if (!stack_ScreensShowing.contains(id))
        stack_ScreensShowing.append(id);
}

void UIScreenController::PushWhenVisible(View screen, const QString& id)
{
    screen.OnBecameVisible([id] { uIScreenController->PushScreen(id); });
}

QString UIScreenController::TopScreen() const
{
    return stack_ScreensShowing.isEmpty() ? QString() : stack_ScreensShowing.last();
}

void UIScreenController::ShowScreen(const QString& idScreen)
{
    // Hidden and shown anew, so a screen that was visible runs its became-visible step again.
    for (UIScreen& screen : uiScreens) {
        screen.view.SetActive(false);
        if (screen.id == idScreen)
            screen.view.SetActive(true);
    }
}

void UIScreenController::ProcessShowScreen(const QString& idScreen, bool ShowPopupLoadingScreen)
{
    ShowScreen(idScreen);
    if (idScreen == QLatin1String(TestScreenId))
        AdsController::adsController->ShowAdFullScreen();
    RunLoader(idScreen, ShowPopupLoadingScreen);
    if (idScreen == QLatin1String(MainScreenId)) {
        const auto clear = [](const auto& step) {
            try {
                step();
            } catch (const std::exception& error) {
                DebugLog::Write(QStringLiteral("Could not clear a search: %1").arg(error.what()));
            }
        };
        clear([] { TopicScreen::topicScreen->ButtonClearSearch(); });
        clear([] { FavoritesScreen::favoritesScreen->ButtonClearSearch(); });
    }
}

void UIScreenController::RunLoader(const QString& idScreen, bool flag)
{
    if (idScreen == QLatin1String(MainScreenId))
        flag ? MainScreen::mainScreen->OnLoadMainScreen()
             : MainScreen::mainScreen->OnLoadedMainScreen();
    else if (idScreen == QLatin1String(TopicScreenId))
        flag ? TopicScreen::topicScreen->OnLoadTopicScreen()
             : TopicScreen::topicScreen->OnLoadedTopicScreen();
    else if (idScreen == QLatin1String(ExamScreenId))
        flag ? ExamScreen::examScreen->OnLoadExamScreen()
             : ExamScreen::examScreen->OnLoadedExamScreen();
    else if (idScreen == QLatin1String(MixedScreenId))
        flag ? MixedScreen::mixedScreen->OnLoadMixedScreen()
             : MixedScreen::mixedScreen->OnLoadedMixedScreen();
    else if (idScreen == QLatin1String(TestScreenId))
        flag ? TestScreen::testScreen->OnLoadTestScreen()
             : TestScreen::testScreen->OnLoadedTestScreen();
    else if (idScreen == QLatin1String(FavoritesScreenId))
        flag ? FavoritesScreen::favoritesScreen->OnLoadFavoritesScreen()
             : FavoritesScreen::favoritesScreen->OnLoadedFavoritesScreen();
    else if (idScreen == QLatin1String(ViewFavoritesScreenId))
        ViewFavoritesScreen::viewFavoritesScreen->OnLoadViewFavoritesScreen();
}

void UIScreenController::ShowBackScreen()
{
    const QString top = TopScreen();
    if (top == QLatin1String(TestScreenId)) {
        const TestScreen& test = *TestScreen::testScreen;
        if (test.bodyTestScreenStatus &&
            (GameController::gameController->tempCurrentExerciseNumb != 0 ||
             test.tempStatusChoice)) {
            GameController::gameController->confirmPopup.SetActive(true);
            GameController::gameController->confirmPopupShowStatus = true;
            ConfirmPopup::confirmPopup->typeConfirmPopup = QStringLiteral("ConfirmExitTest");
            ConfirmPopup::confirmPopup->OnLoadPopupScreen_ConfirmPopup();
        } else {
            ConfirmButtonBackClick_TestScreen();
        }
        return;
    }
    if (stack_ScreensShowing.size() < 2)
        return; // the main screen stays at the bottom: its back action is quitting
    const bool fromViewer = top == QLatin1String(ViewFavoritesScreenId);
    stack_ScreensShowing.removeLast();
    ProcessShowScreen(TopScreen(), !fromViewer);
}

void UIScreenController::ConfirmButtonBackClick_TestScreen()
{
    if (stack_ScreensShowing.size() < 2)
        return;
    stack_ScreensShowing.removeLast();
    ProcessShowScreen(TopScreen(), true);
}

void UIScreenController::CancelScreen()
{
    if (stack_ScreensShowing.size() < 2)
        return;
    stack_ScreensShowing.removeLast();
    ProcessShowScreen(TopScreen(), false);
}

void UIScreenController::DebugListScreen()
{
    DebugLog::Write(QStringLiteral("List Screen----------------------"));
    DebugLog::Write(TopScreen());
}

void UIScreenController::CheckBackKey()
{
    if (!loop_.BackKeyDown())
        return;
    GameController& game = *GameController::gameController;
    // The page over the app takes the back key first, as a platform browser does.
    if (browser_ && browser_->IsOpen())
        browser_->Close();
    else if (Header::header->buttonSettingStatus)
        Header::header->ButtonSettingClick();
    else if (game.confirmPopupShowStatus)
        ConfirmPopup::confirmPopup->ClosePopupScreen();
    else if (game.theoryPopupShowStatus)
        TheoryPopup::theoryPopup->ButtonCloseTheoryPopup();
    else if (game.translatePopupShowStatus)
        TranslatePopup::translatePopup->ShowHideTranslatePopup();
    else if (game.favoriteFilterPopupShowStatus)
        FavoritesFilterPopup::favoritesFilterPopup->ShowHideFavoritesFilterPopup();
    else if (game.ratePopupShowStatus)
        RatePopup::ratePopup->ButtonNotNow();
    else if (TopScreen() == QLatin1String(MainScreenId))
        loop_.RequestQuit();
    else
        Header::header->ButtonBackClick();
}
