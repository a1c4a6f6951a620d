#include "UIScreenController.h"

#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/InAppBrowser.h"
#include "platform/Services.h"

#include <stdexcept>

UIScreenController* UIScreenController::uIScreenController = nullptr;

namespace {
// Named in start-up errors, in the order of the ranks.
const char* const kBackKeyPopupNames[] = {
    "in-app browser",  "settings popup",         "confirm popup",       "theory popup",
    "translate popup", "favorites filter popup", "random levels popup", "rate popup"};
static_assert(std::size(kBackKeyPopupNames) == std::size_t(UIScreenController::BackKeyPopup::Count),
              "every back-key rank needs its name");
} // namespace

UIScreenController::UIScreenController(Services& services)
    : loop_(*services.loop), browser_(services.browser)
{
    uiScreens = {{MainScreenId, {}},          {TopicScreenId, {}},    {ExamScreenId, {}},
                 {MixedScreenId, {}},         {TestScreenId, {}},     {FavoritesScreenId, {}},
                 {ViewFavoritesScreenId, {}}, {MistakesScreenId, {}}, {ProgressScreenId, {}}};
}

UIScreenController::~UIScreenController()
{
    loop_.RemoveFrameCallback(frameCallback_);
}

std::vector<ViewWiring::Binding> UIScreenController::ViewBindings()
{
    // The screens' view names are those of GameController's screen fields.
    static const char* const names[] = {"mainScreen",         "topicScreen",    "examScreen",
                                        "mixedScreen",        "testScreen",     "favoritescreen",
                                        "viewFavoriteScreen", "mistakesScreen", "progressScreen"};
    std::vector<ViewWiring::Binding> bindings;
    for (int i = 0; i < uiScreens.size(); ++i)
        bindings.push_back({names[i], &uiScreens[i].view});
    return bindings;
}

void UIScreenController::OnCreate()
{
    stack_ScreensShowing.clear();
    frameCallback_ = loop_.AddFrameCallback([this] {
        CheckBackKey();
        CheckKey();
    });
    // The page over the app takes the back key first, as a platform browser does.
    RegisterBackKeyPopup(
        BackKeyPopup::Browser, [this] { return browser_ && browser_->IsOpen(); },
        [this] { browser_->Close(); });
}

void UIScreenController::OnStart()
{
    CheckRegistrations();
    PushScreen(MainScreenId);
    OpenScreen(MainScreenId, Rebuild::No);
}

UIScreenController::Registration& UIScreenController::RegistrationOf(const QString& id)
{
    for (const UIScreen& screen : uiScreens) {
        if (screen.id == id)
            return registrations_[id];
    }
    throw std::logic_error(
        QStringLiteral("The navigator has no screen \"%1\"").arg(id).toStdString());
}

void UIScreenController::RegisterScreen(const QString& id, std::function<void()> load,
                                        std::function<void()> loaded)
{
    Registration& registration = RegistrationOf(id);
    if (registration.load)
        throw std::logic_error(
            QStringLiteral("The screen \"%1\" registered twice").arg(id).toStdString());
    registration.load = std::move(load);
    registration.loaded = std::move(loaded);
}

void UIScreenController::RegisterBackKeyPopup(BackKeyPopup rank, std::function<bool()> isOpen,
                                              std::function<void()> close)
{
    BackKeyClose& slot = backKeyPopups_.at(std::size_t(rank));
    if (slot.isOpen)
        throw std::logic_error(QStringLiteral("The %1 registered twice for the back key")
                                   .arg(QLatin1String(kBackKeyPopupNames[std::size_t(rank)]))
                                   .toStdString());
    slot = {std::move(isOpen), std::move(close)};
}

void UIScreenController::RegisterRelabel(const QString& id, std::function<void()> relabel)
{
    RegistrationOf(id).relabel = std::move(relabel);
}

void UIScreenController::RegisterLeaveGuard(const QString& id, std::function<bool()> holds)
{
    RegistrationOf(id).leaveGuard = std::move(holds);
}

void UIScreenController::AddShowHook(const QString& id, HookAt at, const QString& purpose,
                                     std::function<void()> hook)
{
    Registration& registration = RegistrationOf(id);
    (at == HookAt::BeforeLoader ? registration.before : registration.after)
        .append({purpose, std::move(hook)});
}

void UIScreenController::CheckRegistrations() const
{
    QStringList missing;
    for (const UIScreen& screen : uiScreens) {
        if (!registrations_.value(screen.id).load)
            missing << QStringLiteral("the loader of \"%1\"").arg(screen.id);
    }
    for (std::size_t rank = 0; rank < backKeyPopups_.size(); ++rank) {
        if (!backKeyPopups_[rank].isOpen)
            missing << QStringLiteral("the back-key close of the %1")
                           .arg(QLatin1String(kBackKeyPopupNames[rank]));
    }
    if (!missing.isEmpty())
        throw std::runtime_error(QStringLiteral("The navigator was not given %1")
                                     .arg(missing.join(QStringLiteral(", ")))
                                     .toStdString());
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

void UIScreenController::OpenScreen(const QString& idScreen, Rebuild rebuild)
{
    ShowScreen(idScreen);
    const auto found = registrations_.constFind(idScreen);
    if (found == registrations_.constEnd())
        return;
    // A copy, so nothing a loader or hook does to the registrations pulls them from under us.
    const Registration registration = *found;
    const bool outdated = outdated_.remove(idScreen);
    RunHooks(registration.before);
    if (const auto& loader =
            rebuild == Rebuild::Yes || outdated ? registration.load : registration.loaded)
        loader();
    RunHooks(registration.after);
}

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
    const QString top = TopScreen();
    const std::function<bool()> guard = registrations_.value(top).leaveGuard;
    if (guard && guard())
        return; // the screen stays, and so does the stack
    if (stack_ScreensShowing.size() < 2)
        return; // the main screen stays at the bottom: its back action is quitting
    // The favorites list under the viewer is shown as it was left, every other screen rebuilt.
    const bool fromViewer = top == QLatin1String(ViewFavoritesScreenId);
    stack_ScreensShowing.removeLast();
    OpenScreen(TopScreen(), fromViewer ? Rebuild::No : Rebuild::Yes);
}

void UIScreenController::ShowMainScreen()
{
    stack_ScreensShowing = {QLatin1String(MainScreenId)};
    OpenScreen(MainScreenId, Rebuild::Yes);
}

void UIScreenController::ConfirmButtonBackClick_TestScreen()
{
    if (stack_ScreensShowing.size() < 2)
        return;
    stack_ScreensShowing.removeLast();
    OpenScreen(TopScreen(), Rebuild::Yes);
}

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
    for (auto it = registrations_.constBegin(); it != registrations_.constEnd(); ++it) {
        if (it.key() != top && !it->relabel)
            outdated_.insert(it.key());
    }
    if (const std::function<void()> relabel = registrations_.value(top).relabel)
        relabel();
    else if (!top.isEmpty())
        OpenScreen(top, Rebuild::Yes);
}

void UIScreenController::DebugListScreen()
{
    DebugLog::Write(QStringLiteral("List Screen----------------------"));
    DebugLog::Write(TopScreen());
}

void UIScreenController::RegisterKey(const QString& id, KeyCommand key, std::function<void()> run)
{
    screenKeys_[id].insert(int(key), std::move(run));
}

void UIScreenController::RegisterKey(BackKeyPopup rank, KeyCommand key, std::function<void()> run)
{
    popupKeys_.at(std::size_t(rank)).insert(int(key), std::move(run));
}

void UIScreenController::CheckKey()
{
    const std::optional<KeyCommand> key = loop_.KeyDown();
    if (!key)
        return;
    // The first open popup takes the key, so nothing behind it reacts.
    for (std::size_t rank = 0; rank < backKeyPopups_.size(); ++rank) {
        if (backKeyPopups_[rank].isOpen && backKeyPopups_[rank].isOpen()) {
            if (const auto run = popupKeys_[rank].value(int(*key)))
                run();
            return;
        }
    }
    if (const auto run = screenKeys_.value(TopScreen()).value(int(*key)))
        run();
}

void UIScreenController::CheckBackKey()
{
    if (!loop_.BackKeyDown())
        return;
    for (const BackKeyClose& popup : backKeyPopups_) {
        if (popup.isOpen && popup.isOpen()) {
            popup.close();
            return;
        }
    }
    if (TopScreen() == QLatin1String(MainScreenId))
        loop_.RequestQuit();
    else
        ShowBackScreen();
}
