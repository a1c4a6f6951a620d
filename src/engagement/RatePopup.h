/*
 * Declares the controller that turns two taps into an answer: a star tap stores its number in
 * countStarChoose, and the rate button reads it to choose between store page and mail.
 */
#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

struct Services;

// Asks for a rating with five stars: four or five lead to the store page, fewer to a mail.
class RatePopup : public Controller
{
public:
    explicit RatePopup(Services& services);

    static RatePopup* ratePopup;
    InstanceSlot<RatePopup> slot_{ratePopup, this};

    const char* Name() const override { return "RatePopup"; }
    const char* Part() const override { return "ratePopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void ShowRatePopup();
    void ShowLoadRatePopup_Schedule();
    void OnLoadRatePopup();
    void ClickStarButton(int starID);
    void ButtonRateNow();
    void ButtonNotNow();
    void ButtonNever();
    // Flips the state, so it closes the popup only while that is open.
    void ShowHideRatePopup();

    View buttonNotNow, buttonNever, buttonRateNow, imgHandCursor, starObject, handObject;
    View txtRate, txtLater, txtNever, txtRateTitle, txtRateContent;
    // Zero until a star is tapped, then 1 to 5; set back to zero at each opening.
    int countStarChoose = 0;
    RoutineOwner routines;

private:
    Routine MoveHandCursor(int loop);
    void ColourStars(int selected);

    Services& services_;
};
