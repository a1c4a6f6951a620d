#pragma once

#include "Controller.h"
#include "UIScreen.h"
#include "platform/InstanceSlot.h"

#include <QList>
#include <QStringList>

class FrameLoop;
class InAppBrowser;
struct Services;

// Shows one screen at a time and keeps the stack of screen ids on the learner's way down from
// the main screen; the top is the screen shown. Screens push their own id when they become
// visible (once: an id is never on the stack twice); only going back pops. The back key closes
// the open popup, goes back, or quits on the main screen — one action per press.
//
//     UIScreenController::uIScreenController->ProcessShowScreen("topicScreen", true);
class UIScreenController : public Controller
{
public:
    static constexpr const char* MainScreenId = "mainScreen";
    static constexpr const char* TopicScreenId = "topicScreen";
    static constexpr const char* ExamScreenId = "examScreen";
    static constexpr const char* MixedScreenId = "mixedScreen";
    static constexpr const char* TestScreenId = "testScreen";
    static constexpr const char* FavoritesScreenId = "favoritesScreen";
    static constexpr const char* ViewFavoritesScreenId = "viewFavoritesScreen";

    explicit UIScreenController(Services& services);
    ~UIScreenController() override;

    static UIScreenController* uIScreenController;
    InstanceSlot<UIScreenController> slot_{uIScreenController, this};

    const char* Name() const override { return "UIScreenController"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnStart() override;

    void ShowScreen(const QString& idScreen);
    void ProcessShowScreen(const QString& idScreen, bool ShowPopupLoadingScreen);
    void ShowBackScreen();
    void ConfirmButtonBackClick_TestScreen();
    void DebugListScreen();
    // Leaves the screen on top without loading the one below again, as it was left.
    void CancelScreen();
    // The stack protocol's push: a screen calls this when its view becomes visible.
    void PushScreen(const QString& id);
    // Makes `screen` push `id` each time it becomes visible.
    static void PushWhenVisible(View screen, const QString& id);
    QString TopScreen() const;

    QList<UIScreen> uiScreens;
    QStringList stack_ScreensShowing;

private:
    void CheckBackKey();
    void RunLoader(const QString& idScreen, bool flag);

    FrameLoop& loop_;
    InAppBrowser* browser_;
    int frameCallback_ = 0;
};
