#pragma once

#include "Controller.h"
#include "PopupDeclaration.h"
#include "Rebuild.h"
#include "ScreenDeclaration.h"
#include "platform/InstanceSlot.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>

class FrameLoop;
class InAppBrowser;
struct Services;

// Shows one screen at a time and keeps the stack of screen ids on the learner's way down from
// the home screen; the top is the screen shown. A screen is pushed when its view becomes visible
// (once: an id is never on the stack twice); only going back pops. The back key closes the first
// open popup, goes back, or quits on the home screen — one action per press.
//
// The navigator knows screens and popups only by what their owners declare in their creation
// step (ScreenDeclaration, PopupDeclaration) and includes none of them. A screen of the skin
// nobody declared, or a declaration the skin has no screen for, is a start-up error that names it.
//
//     navigator.Declare(std::move(topicScreen));
//     navigator.DeclarePopup({QStringLiteral("theory popup"), isOpen, close});
//     navigator.OpenScreen(ScreenId::Topic, Rebuild::Yes);
class UIScreenController : public Controller
{
public:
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

    void Declare(ScreenDeclaration screen);
    void DeclarePopup(PopupDeclaration popup);
    // The declaration of screen `id`; null when none was made.
    const ScreenDeclaration* Declaration(const QString& id) const;
    // Runs as each screen is opened, after it is shown and before its loader.
    void OnOpening(std::function<void(const ScreenDeclaration&)> opening);
    // Runs each time screen `id` is shown. A hook that throws is logged as
    // "Could not <purpose>: <error>"; the loader and the other hooks still run.
    void AddShowHook(const QString& id, HookAt at, const QString& purpose,
                     std::function<void()> hook);

    void ShowScreen(const QString& idScreen);
    void OpenScreen(const QString& idScreen, Rebuild rebuild);
    // Builds screen `id` again where it stands (a replay, the next test): the header takes its
    // declared buttons and the loader runs, but the screen is neither shown anew nor hooked.
    void ReloadScreen(const QString& id, Rebuild rebuild);
    void ShowBackScreen();
    // Home at once from wherever the learner is: every screen above the home one is left.
    void ShowMainScreen();
    // Leaves the screen on top for the one below, built again, without asking its guard.
    void LeaveScreen();
    void DebugListScreen();
    // Leaves the screen on top without loading the one below again, as it was left.
    void CancelScreen();
    // Every screen takes the texts of now: the one shown is built again at once, or relabelled
    // where it asked to be; the others are built again the next time they are shown, also where
    // they would be shown as they were built.
    void RebuildScreens();
    // The stack protocol's push: a screen is pushed when its view becomes visible.
    void PushScreen(const QString& id);
    QString TopScreen() const;

    QStringList stack_ScreensShowing;
    // The skin's screens, one child each, named by its id.
    View screens;

private:
    struct ShowHook
    {
        QString purpose;
        std::function<void()> run;
    };
    struct Screen
    {
        ScreenDeclaration declaration;
        View view;
        QList<ShowHook> before, after;
    };

    Screen& ScreenOf(const QString& id);
    QString HomeScreen() const;
    View SkinScreen(const QString& id) const;
    bool IsDeclared(const QString& id) const;
    void RunHooks(const QList<ShowHook>& hooks);
    void CheckDeclarations() const;
    const PopupDeclaration* OpenPopup() const;
    void CheckBackKey();
    void CheckKey();

    FrameLoop& loop_;
    InAppBrowser* browser_;
    int frameCallback_ = 0;
    // Hooks may be added to a screen before it is declared.
    QHash<QString, Screen> screens_;
    // The screens built with texts older than the ones of now.
    QSet<QString> outdated_;
    QList<PopupDeclaration> popups_;
    QList<std::function<void(const ScreenDeclaration&)>> opening_;
};
