/*
 * Runs the star-rating popup from opening to answer. Both ways of opening go through
 * OnLoadRatePopup, which resets the stars and starts the hand animation; they differ only in
 * offering the "never" button. A star tap stores its count and unlocks the rate button, and each
 * of the three answer buttons reports an action to GameServices and then closes the popup. The
 * flag ratePopupShowStatus in GameController records whether it is open.
 */
#include "RatePopup.h"

#include "GameServices.h"
#include "language/LanguageController.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

RatePopup* RatePopup::ratePopup = nullptr;

namespace {
constexpr Rgba kUnselected = Rgba::FromBytes(223, 223, 223);
constexpr Rgba kSelected = Rgba::FromBytes(255, 222, 42);
constexpr int kStars = 5;
} // namespace

RatePopup::RatePopup(Services& services) : routines(*services.loop), services_(services) {}

std::vector<ViewWiring::Binding> RatePopup::ViewBindings()
{
    return {{"txtRate", &txtRate},
            {"txtLater", &txtLater},
            {"txtNever", &txtNever},
            {"txtRateTitle", &txtRateTitle},
            {"txtRateContent", &txtRateContent},
            {"buttonNotNow", &buttonNotNow},
            {"buttonNever", &buttonNever},
            {"buttonRateNow", &buttonRateNow},
            {"imgHandCursor", &imgHandCursor},
            {"starObject", &starObject},
            {"handObject", &handObject}};
}

void RatePopup::OnCreate()
{
    // The action handed over with the popup is ButtonNotNow, so running it records "later" and
    // does not count as a refusal.
    UIScreenController::uIScreenController->DeclarePopup(
        {QStringLiteral("rate popup"),
         [] { return GameController::gameController->ratePopupShowStatus; },
         [this] { ButtonNotNow(); }});
}

void RatePopup::OnViewsCreated(const char* /*part*/)
{
    LanguageController::languageController->KeepFilled(
        {{&txtRate, "rate"},
         {&txtLater, "later"},
         {&txtNever, "never"},
         {&txtRateTitle, "rateTitle", LanguageController::Label::UpperCase},
         {&txtRateContent, "rateMessage"}});
    buttonNotNow.OnTap([this] { ButtonNotNow(); });
    buttonNever.OnTap([this] { ButtonNever(); });
    buttonRateNow.OnTap([this] { ButtonRateNow(); });
    // The second bound guards against a layout with fewer than five stars. The star number is
    // captured by value and counts from 1, so child 0 reports 1.
    for (int i = 0; i < kStars && i < starObject.ChildCount(); ++i)
        starObject.Child(i).OnTap([this, i] { ClickStarButton(i + 1); });
}

void RatePopup::ShowRatePopup()
{
    OnLoadRatePopup();
    buttonNever.SetActive(false);
}

void RatePopup::ShowLoadRatePopup_Schedule()
{
    OnLoadRatePopup();
    buttonNever.SetActive(true);
}

void RatePopup::ColourStars(int selected)
{
    for (int i = 0; i < kStars && i < starObject.ChildCount(); ++i)
        starObject.Child(i)
            .FindChild(QStringLiteral("imageStar"))
            .SetColor(i < selected ? kSelected : kUnselected);
}

void RatePopup::OnLoadRatePopup()
{
    // Set to true outright, not flipped, because ShowHideRatePopup relies on it being true to
    // close the popup.
    GameController::gameController->ratePopupShowStatus = true;
    for (View* view : {&handObject, &starObject, &imgHandCursor, &buttonRateNow})
        view->SetActive(true);
    // Locked until a star is tapped, so ButtonRateNow does not run with a count of zero.
    buttonRateNow.SetInteractable(false);
    ColourStars(0);
    countStarChoose = 0;
    routines.StartManaged(MoveHandCursor(5), QStringLiteral("MoveHandCursor"));
}

// The four steps add up to zero, so every full round leaves the hand where it began. A round takes
// 4 x 0.2 + 2.0 = 2.8 seconds, and the five rounds asked for take 14.
Routine RatePopup::MoveHandCursor(int loop)
{
    for (int i = 0; i < loop; ++i) {
        for (const float step : {10.0f, -10.0f, 10.0f, -10.0f}) {
            handObject.SetY(handObject.Y() + step);
            co_await FrameLoop::Wait(0.2);
        }
        co_await FrameLoop::Wait(2.0);
    }
}

void RatePopup::ClickStarButton(int starID)
{
    ColourStars(starID);
    imgHandCursor.SetActive(false);
    countStarChoose = starID;
    buttonRateNow.SetInteractable(true);
}

void RatePopup::ButtonRateNow()
{
    GameServices& services = *GameServices::gameServices;
    if (countStarChoose > 3) {
        // Rated only once the store page is open; else the learner is asked again later.
        if (services_.launcher->OpenUrl(services.linkStoreRate_Android))
            services.ActionPopupRate(QStringLiteral("rate"));
        else
            GameController::gameController->ShowAlertPopup(
                LanguageController::Text("storeNotOpened"));
    } else {
        // One to three stars are recorded as "never", the same answer as the button of that name,
        // and the learner is led to a mail instead of the store.
        services.ActionPopupRate(QStringLiteral("never"));
        services.SendEmailFeedbackApp();
    }
    ShowHideRatePopup();
}

void RatePopup::ButtonNotNow()
{
    GameServices::gameServices->ActionPopupRate(QStringLiteral("later"));
    ShowHideRatePopup();
}

void RatePopup::ButtonNever()
{
    GameServices::gameServices->ActionPopupRate(QStringLiteral("never"));
    ShowHideRatePopup();
}

// This is a toggle, called here only to close: it must run once per answer, since a second call
// would show the popup again.
void RatePopup::ShowHideRatePopup()
{
    GameController& game = *GameController::gameController;
    game.ratePopupShowStatus = !game.ratePopupShowStatus;
    game.ratePopup.SetActive(game.ratePopupShowStatus);
}
