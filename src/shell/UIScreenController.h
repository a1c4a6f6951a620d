#pragma once

#include "Controller.h"
#include "Rebuild.h"
#include "UIScreen.h"
#include "platform/InstanceSlot.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <array>
#include <functional>

enum class KeyCommand;

class FrameLoop;
class InAppBrowser;
struct Services;

// Shows one screen at a time and keeps the stack of screen ids on the learner's way down from
// the main screen; the top is the screen shown. Screens push their own id when they become
// visible (once: an id is never on the stack twice); only going back pops. The back key closes
// the open popup, goes back, or quits on the main screen — one action per press.
//
// The navigator knows screens and popups only by what they register in their creation step;
// whatever is still missing when the app starts is a start-up error that names it.
//
//     navigator.RegisterScreen(UIScreenController::TopicScreenId, [this] { OnLoadTopicScreen(); },
//                              [this] { OnLoadedTopicScreen(); });
//     navigator.RegisterBackKeyPopup(UIScreenController::BackKeyPopup::Theory,
//                                    [] { return game.theoryPopupShowStatus; },
//                                    [this] { ButtonCloseTheoryPopup(); });
//     UIScreenController::uIScreenController->OpenScreen("topicScreen", Rebuild::Yes);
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
    static constexpr const char* MistakesScreenId = "mistakesScreen";
    static constexpr const char* ProgressScreenId = "progressScreen";

    // The popups the back key closes, first match first. The rank, not the order in which the
    // popups register, decides which one a press closes.
    enum class BackKeyPopup
    {
        Browser,
        Setting,
        Confirm,
        Theory,
        Translate,
        FavoritesFilter,
        RandomLevels,
        Rate,
        Count
    };
    enum class HookAt
    {
        BeforeLoader,
        AfterLoader
    };

    explicit UIScreenController(Services& services);
    ~UIScreenController() override;

    static UIScreenController* uIScreenController;
    InstanceSlot<UIScreenController> slot_{uIScreenController, this};

    const char* Name() const override { return "UIScreenController"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnStart() override;

    // What runs when screen `id` is shown: `load` when it is to be rebuilt (the flag true),
    // `loaded` when it is shown as it was built (false).
    void RegisterScreen(const QString& id, std::function<void()> load,
                        std::function<void()> loaded);
    void RegisterBackKeyPopup(BackKeyPopup rank, std::function<bool()> isOpen,
                              std::function<void()> close);
    // How screen `id` takes new texts in place (the learner chose another language) when
    // rebuilding it would lose what the learner is doing; other screens are rebuilt.
    void RegisterRelabel(const QString& id, std::function<void()> relabel);
    // Asked before going back from screen `id`; true keeps the learner there (the guard has
    // asked instead).
    void RegisterLeaveGuard(const QString& id, std::function<bool()> holds);
    // Runs each time screen `id` is shown. A hook that throws is logged as
    // "Could not <purpose>: <error>"; the loader and the other hooks still run.
    void AddShowHook(const QString& id, HookAt at, const QString& purpose,
                     std::function<void()> hook);
    // What a command key does on screen `id` while it is on top and no popup is open, or in
    // popup `rank` while it is the first open one. A key nothing registered for does nothing.
    void RegisterKey(const QString& id, KeyCommand key, std::function<void()> run);
    void RegisterKey(BackKeyPopup rank, KeyCommand key, std::function<void()> run);

    void ShowScreen(const QString& idScreen);
    void OpenScreen(const QString& idScreen, Rebuild rebuild);
    void ShowBackScreen();
    // Home at once from wherever the learner is: every screen above the main one is left.
    void ShowMainScreen();
    void ConfirmButtonBackClick_TestScreen();
    void DebugListScreen();
    // Leaves the screen on top without loading the one below again, as it was left.
    void CancelScreen();
    // Every screen takes the texts of now: the one shown is built again at once, or relabelled
    // where it asked to be; the others are built again the next time they are shown, also where
    // they would be shown as they were built.
    void RebuildScreens();
    // The stack protocol's push: a screen calls this when its view becomes visible.
    void PushScreen(const QString& id);
    // Makes `screen` push `id` each time it becomes visible.
    static void PushWhenVisible(View screen, const QString& id);
    QString TopScreen() const;

    QList<UIScreen> uiScreens;
    QStringList stack_ScreensShowing;

private:
    struct ShowHook
    {
        QString purpose;
        std::function<void()> run;
    };
    struct Registration
    {
        std::function<void()> load, loaded;
        std::function<bool()> leaveGuard;
        std::function<void()> relabel;
        QList<ShowHook> before, after;
    };
    struct BackKeyClose
    {
        std::function<bool()> isOpen;
        std::function<void()> close;
    };

    Registration& RegistrationOf(const QString& id);
    void RunHooks(const QList<ShowHook>& hooks);
    void CheckRegistrations() const;
    void CheckBackKey();
    void CheckKey();

    FrameLoop& loop_;
    InAppBrowser* browser_;
    int frameCallback_ = 0;
    QHash<QString, Registration> registrations_;
    // The screens built with texts older than the ones of now.
    QSet<QString> outdated_;
    std::array<BackKeyClose, std::size_t(BackKeyPopup::Count)> backKeyPopups_;
    QHash<QString, QHash<int, std::function<void()>>> screenKeys_;
    std::array<QHash<int, std::function<void()>>, std::size_t(BackKeyPopup::Count)> popupKeys_;
};
