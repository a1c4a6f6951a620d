/*
 * Shows a greeting once per calendar day and slides it away by itself or on a tap.
 * GameController::ShowWelcomePopup picks the phrase and picture and passes them to
 * ProcessShowWelcomePopup, which starts the timed routine. Both ways of closing meet in
 * DelayHideWelcomePopup, where welcomePopupShowStatus tells whether there is still a panel to
 * hide.
 */
#include "WelcomePopup.h"

#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "shell/GameController.h"

WelcomePopup* WelcomePopup::welcomePopup = nullptr;

namespace {
// The panel rests off screen to the right.
constexpr float kPanelHidden = 1080.0f;
} // namespace

WelcomePopup::WelcomePopup(FrameLoop& loop) : routines(loop) {}

std::vector<ViewWiring::Binding> WelcomePopup::ViewBindings()
{
    return {{"txtWelcomePopup", &txtWelcomePopup},
            {"avatarBook_WelcomePopup", &avatarBook},
            {"wrapWelcomePopup", &wrapWelcomePopup},
            {"buttonClose_WelcomePopup", &buttonClose}};
}

void WelcomePopup::OnViewsCreated(const char* /*part*/)
{
    LanguageController::languageController->KeepFilled(
        {{&buttonClose, "close", LanguageController::Label::ControlName}});
    buttonClose.OnTap([this] { HideWelcomePopup(); });
}

void WelcomePopup::ProcessShowWelcomePopup(const QString& textContent, const View& avatar)
{
    txtWelcomePopup.SetText(textContent);
    avatarBook.SetPicture(avatar.Picture());
    routines.StartManaged(DelayShowHideWelcomePopup(), QStringLiteral("DelayShowHideWelcomePopup"));
    // DelayHideWelcomePopup leaves at once while this is false, so without it neither the timer
    // nor the close button would hide the panel.
    GameController::gameController->welcomePopupShowStatus = true;
}

Routine WelcomePopup::DelayShowHideWelcomePopup()
{
    co_await FrameLoop::Wait(1.0);
    Tween::StartMoveX(routines, wrapWelcomePopup, 0.0f, 1.0f);
    // The wait includes the one-second slide: the panel starts in at 1 s, rests from 2 s and
    // starts out at 7 s.
    co_await FrameLoop::Wait(6.0);
    HideWelcomePopup();
}

void WelcomePopup::HideWelcomePopup()
{
    routines.StartManaged(DelayHideWelcomePopup(), QStringLiteral("DelayHideWelcomePopup"));
}

Routine WelcomePopup::DelayHideWelcomePopup()
{
    GameController& game = *GameController::gameController;
    // After an early close the timer in DelayShowHideWelcomePopup still comes here; the flag is
    // false by then and the second hide ends.
    if (!game.welcomePopupShowStatus)
        co_return;
    Tween::StartMoveX(routines, wrapWelcomePopup, kPanelHidden, 1.0f);
    // Matches the length of the slide, so the popup is switched off only once the panel is out of
    // view.
    co_await FrameLoop::Wait(1.0);
    game.welcomePopup.SetActive(false);
    game.welcomePopupShowStatus = false;
}

void GameController::ShowWelcomePopup()
{
    const QDateTime now = services_.device->LocalNow();
    const QString today = now.toString(QStringLiteral("dd/MM/yyyy"));
    // Compared as text for equality alone: a clock set back to another day greets again.
    if (services_.preferences->Get(Settings::WelcomeShownOn) == today) {
        welcomePopup.SetActive(false);
        return;
    }
    avatarBookWelcome = {avatarBookWelcome1, avatarBookWelcome2, avatarBookWelcome3,
                         avatarBookWelcome4};
    welcomePopup.SetActive(true);
    const LanguageController& language = *LanguageController::languageController;
    const int hour = now.time().hour();
    // Hour 11 is still morning, 12 to 18 afternoon, 19 to 23 evening; the hours after midnight
    // count as morning.
    const QStringList& phrases = hour < 12   ? language.listWelcomeMorning
                                 : hour < 19 ? language.listWelcomeAfternoon
                                             : language.listWelcomeEvening;
    const auto pick = [this](qsizetype size) {
        // An empty list gives -1, which becomes an empty greeting below instead of an index.
        return size > 0 ? services_.device->RandomRange(0, int(size)) : -1;
    };
    const int phrase = pick(phrases.size());
    const int avatar = pick(avatarBookWelcome.size());
    WelcomePopup::welcomePopup->ProcessShowWelcomePopup(phrase < 0 ? QString() : phrases[phrase],
                                                        avatarBookWelcome[avatar]);
    services_.preferences->Set(Settings::WelcomeShownOn, today);
}
