/*
 * Keeps the registry of screens and popups, the stack of screens the learner has come through, and
 * the dispatch of keys. Owners declare their screens and popups before OnStart(), which checks the
 * registry against the skin and opens the home screen. Opening shows the view, tells the
 * listeners, then runs the hooks and the loader; a view that becomes visible puts its id on the
 * stack. The ways back pop the stack first and then open the new top, differing in whether they
 * ask the guard and rebuild.
 */
#include "UIScreenController.h"

#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/InAppBrowser.h"
#include "platform/Services.h"

#include <algorithm>
#include <stdexcept>

UIScreenController* UIScreenController::uIScreenController = nullptr;

UIScreenController::UIScreenController(Services& services)
    : loop_(*services.loop), browser_(services.browser)
{
}

UIScreenController::~UIScreenController()
{
    // The frame callback captures `this`, so it must be gone before the object is.
    loop_.RemoveFrameCallback(frameCallback_);
}

std::vector<ViewWiring::Binding> UIScreenController::ViewBindings()
{
    return {{"screens", &screens}};
}

void UIScreenController::OnCreate()
{
    stack_ScreensShowing.clear();
    // The back key is handled first in a frame. If it closes a popup, a command key in the same
    // frame goes to whatever is on top after that.
    frameCallback_ = loop_.AddFrameCallback([this] {
        CheckBackKey();
        CheckKey();
    });
    // The page over the app takes the back key first, as a platform browser does.
    DeclarePopup({QStringLiteral("in-app browser"),
                  [this] { return browser_ && browser_->IsOpen(); },
                  [this] { browser_->Close(); }});
}

void UIScreenController::OnStart()
{
    CheckDeclarations();
    const QString home = HomeScreen();
    // Pushed by hand, so home is at the bottom of the stack before its loader runs; the push on
    // becoming visible then finds it there and adds nothing.
    PushScreen(home);
    OpenScreen(home, Rebuild::No);
}

UIScreenController::Screen& UIScreenController::ScreenOf(const QString& id)
{
    return screens_[id];
}

// An entry alone proves nothing, since AddShowHook() creates one for a screen not declared yet.
// The loader, which Declare() insists on, marks a declared screen.
bool UIScreenController::IsDeclared(const QString& id) const
{
    const auto found = screens_.constFind(id);
    return found != screens_.constEnd() && found->declaration.load;
}

View UIScreenController::SkinScreen(const QString& id) const
{
    for (int i = 0; i < screens.ChildCount(); ++i) {
        if (screens.Child(i).Name() == id)
            return screens.Child(i);
    }
    return {};
}

void UIScreenController::Declare(ScreenDeclaration screen)
{
    // Copied before the declaration is moved into the registry, as the id is still needed below.
    const QString id = screen.id;
    if (!screen.load)
        throw std::logic_error(QStringLiteral("The screen \"%1\" was declared without its loader")
                                   .arg(id)
                                   .toStdString());
    if (screen.header.translate && !screen.header.translateTarget.isOn)
        throw std::logic_error(
            QStringLiteral(
                "The screen \"%1\" shows the translate button without a translate target")
                .arg(id)
                .toStdString());
    if (IsDeclared(id))
        throw std::logic_error(
            QStringLiteral("The screen \"%1\" was declared twice").arg(id).toStdString());
    Screen& entry = ScreenOf(id);
    // Replaces just the declaration, so hooks added before the screen was declared stay in the
    // entry.
    entry.declaration = std::move(screen);
    entry.view = SkinScreen(id);
    // A view missing from the skin does not fail here; CheckDeclarations() reports it at the start
    // along with the other gaps.
    if (!entry.view.IsNull())
        entry.view.OnBecameVisible([this, id] { PushScreen(id); });
}

void UIScreenController::DeclarePopup(PopupDeclaration popup)
{
    if (!popup.isOpen || !popup.close)
        throw std::logic_error(
            QStringLiteral("The %1 was declared without its close").arg(popup.name).toStdString());
    for (const PopupDeclaration& declared : popups_) {
        if (declared.name == popup.name)
            throw std::logic_error(QStringLiteral("The %1 was declared twice for the back key")
                                       .arg(popup.name)
                                       .toStdString());
    }
    popups_.append(std::move(popup));
}

const ScreenDeclaration* UIScreenController::Declaration(const QString& id) const
{
    const auto found = screens_.constFind(id);
    return found != screens_.constEnd() && found->declaration.load ? &found->declaration : nullptr;
}

void UIScreenController::OnOpening(std::function<void(const ScreenDeclaration&)> opening)
{
    opening_.append(std::move(opening));
}

// Works before or after the screen's declaration. Hooks of one side run in the order they were
// added, and the purpose completes the log line "Could not ..." if one throws.
void UIScreenController::AddShowHook(const QString& id, HookAt at, const QString& purpose,
                                     std::function<void()> hook)
{
    Screen& screen = ScreenOf(id);
    (at == HookAt::BeforeLoader ? screen.before : screen.after).append({purpose, std::move(hook)});
}

QString UIScreenController::HomeScreen() const
{
    for (auto it = screens_.constBegin(); it != screens_.constEnd(); ++it) {
        if (it->declaration.home)
            return it.key();
    }
    return {};
}

// Compares skin and registry both ways and collects every gap before throwing, so one failed start
// names them all.
void UIScreenController::CheckDeclarations() const
{
    QStringList missing;
    for (int i = 0; i < screens.ChildCount(); ++i) {
        const QString id = screens.Child(i).Name();
        if (!IsDeclared(id))
            missing << QStringLiteral("the declaration of \"%1\"").arg(id);
    }
    QStringList ids = screens_.keys();
    // Sorted, so the message lists the ids in the same order whatever order the registry keeps.
    std::sort(ids.begin(), ids.end());
    int homes = 0;
    for (const QString& id : ids) {
        if (!IsDeclared(id))
            missing << QStringLiteral("the declaration of \"%1\" that hooks wait for").arg(id);
        else if (SkinScreen(id).IsNull())
            missing << QStringLiteral("a screen \"%1\" in the skin").arg(id);
        homes += screens_.value(id).declaration.home ? 1 : 0;
    }
    // None is as wrong as two: the stack needs one bottom. HomeScreen() takes the first it finds,
    // which is unambiguous once this has passed.
    if (homes != 1)
        missing << QStringLiteral("one home screen (it has %1)").arg(homes);
    if (!missing.isEmpty())
        throw std::runtime_error(QStringLiteral("The navigator was not given %1")
                                     .arg(missing.join(QStringLiteral(", ")))
                                     .toStdString());
}

// An id already on the stack keeps its place. Going back from the test in [main, topic, test]
// leaves [main, topic], and showing the topic again adds no second entry.
void UIScreenController::PushScreen(const QString& id)
{
    if (!stack_ScreensShowing.contains(id))
        stack_ScreensShowing.append(id);
}

QString UIScreenController::TopScreen() const
{
    return stack_ScreensShowing.isEmpty() ? QString() : stack_ScreensShowing.last();
}

void UIScreenController::ShowScreen(const QString& idScreen)
{
    // Hidden and shown anew, so a screen that was visible runs its became-visible step again.
    for (auto it = screens_.begin(); it != screens_.end(); ++it) {
        if (it->view.IsNull())
            continue;
        it->view.SetActive(false);
        if (it.key() == idScreen)
            it->view.SetActive(true);
    }
}

void UIScreenController::OpenScreen(const QString& idScreen, Rebuild rebuild)
{
    if (!IsDeclared(idScreen))
        throw std::logic_error(
            QStringLiteral("The navigator has no screen \"%1\"").arg(idScreen).toStdString());
    ShowScreen(idScreen);
    // A copy, so nothing a loader or hook does to the declarations pulls them from under us.
    const Screen screen = screens_.value(idScreen);
    // Taking the mark away as it is read makes the forced rebuild happen once.
    const bool outdated = outdated_.remove(idScreen);
    // Listeners run before the hooks and the loader, so what a loader sets afterwards, such as a
    // button of the header, stands.
    for (const auto& opening : opening_)
        opening(screen.declaration);
    RunHooks(screen.before);
    // The mark outweighs the caller: a screen opened with Rebuild::No after a change of language
    // is still built again.
    screen.declaration.load(outdated ? Rebuild::Yes : rebuild);
    RunHooks(screen.after);
}

// Runs the listeners and the loader without hiding and showing the view, running the hooks or
// clearing an outdated mark.
void UIScreenController::ReloadScreen(const QString& id, Rebuild rebuild)
{
    if (!IsDeclared(id))
        throw std::logic_error(
            QStringLiteral("The navigator has no screen \"%1\"").arg(id).toStdString());
    const ScreenDeclaration screen = screens_.value(id).declaration;
    for (const auto& opening : opening_)
        opening(screen);
    screen.load(rebuild);
}

// A hook that throws is logged and the rest still run, so an extra step cannot keep a screen from
// loading. Errors of the loader itself are not caught here.
void UIScreenController::RunHooks(const QList<ShowHook>& hooks)
{
    for (const ShowHook& hook : hooks) {
        try {
            hook.run();
        } catch (const std::exception& error) {
            DebugLog::Write(QStringLiteral("Could not %1: %2").arg(hook.purpose, error.what()));
        }
    }
}

void UIScreenController::ShowBackScreen()
{
    // Copies, so nothing the guard does to the declarations pulls them from under us.
    const ScreenDeclaration top = screens_.value(TopScreen()).declaration;
    // Asked before the stack is touched, since the guard may keep the learner on this screen.
    if (top.leaveGuard && top.leaveGuard())
        return; // the screen stays, and so does the stack
    if (stack_ScreensShowing.size() < 2)
        return; // the home screen stays at the bottom: its back action is quitting
    stack_ScreensShowing.removeLast();
    // `below` comes from the screen just left, which knows whether it changed anything the one
    // underneath shows.
    OpenScreen(TopScreen(), top.below);
}

// Drops the whole way back in one step, without asking any guard.
void UIScreenController::ShowMainScreen()
{
    stack_ScreensShowing = {HomeScreen()};
    OpenScreen(HomeScreen(), Rebuild::Yes);
}

// Leaves without asking the guard, and rebuilds the screen underneath.
void UIScreenController::LeaveScreen()
{
    if (stack_ScreensShowing.size() < 2)
        return;
    stack_ScreensShowing.removeLast();
    OpenScreen(TopScreen(), Rebuild::Yes);
}

// Like LeaveScreen(), but the screen underneath is shown as it was built, unless it is marked
// outdated.
void UIScreenController::CancelScreen()
{
    if (stack_ScreensShowing.size() < 2)
        return;
    stack_ScreensShowing.removeLast();
    OpenScreen(TopScreen(), Rebuild::No);
}

void UIScreenController::RebuildScreens()
{
    const QString top = TopScreen();
    // A screen that relabels itself builds what it shows anew each time it is opened.
    for (auto it = screens_.constBegin(); it != screens_.constEnd(); ++it) {
        // Hidden screens are marked instead of rebuilt now; OpenScreen() does the work when the
        // learner gets to them.
        if (it.key() != top && !it->declaration.relabel)
            outdated_.insert(it.key());
    }
    const std::function<void()> relabel = screens_.value(top).declaration.relabel;
    if (relabel)
        relabel();
    else if (IsDeclared(top))
        OpenScreen(top, Rebuild::Yes);
}

void UIScreenController::DebugListScreen()
{
    DebugLog::Write(QStringLiteral("List Screen----------------------"));
    DebugLog::Write(TopScreen());
}

// The pointer leads into the list of popups, so it holds until that list changes.
const PopupDeclaration* UIScreenController::OpenPopup() const
{
    for (const PopupDeclaration& popup : popups_) {
        if (popup.isOpen())
            return &popup;
    }
    return nullptr;
}

void UIScreenController::CheckKey()
{
    const std::optional<KeyCommand> key = loop_.KeyDown();
    if (!key)
        return;
    // The first open popup takes the key, so nothing behind it reacts.
    const PopupDeclaration* popup = OpenPopup();
    // An open popup replaces the screen's keys altogether: a key it has no action for does
    // nothing, even if the screen behind has one.
    const auto& keys = popup ? popup->keys : screens_.value(TopScreen()).declaration.keys;
    const auto found = keys.find(*key);
    if (found == keys.end())
        return;
    // Copied before it runs, so the action stays alive even if it changes the declarations it came
    // from.
    const std::function<void()> run = found->second;
    run();
}

void UIScreenController::CheckBackKey()
{
    if (!loop_.BackKeyDown())
        return;
    // One press closes one popup and stops there, so the screen underneath stays for the next
    // press.
    if (const PopupDeclaration* popup = OpenPopup()) {
        const std::function<void()> close = popup->close;
        close();
        return;
    }
    if (screens_.value(TopScreen()).declaration.home)
        loop_.RequestQuit();
    else
        ShowBackScreen();
}
