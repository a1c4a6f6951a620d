/*
 * Holds the popup's text label and the owner of its hide timer; GameController switches the
 * popup's visibility, so callers go through GameController::ShowAlertPopup.
 */
#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

// A one-line notice that hides itself one second after it was shown.
class AlertPopup : public Controller
{
public:
    explicit AlertPopup(FrameLoop& loop);

    static AlertPopup* alertPopup;
    InstanceSlot<AlertPopup> slot_{alertPopup, this};

    const char* Name() const override { return "AlertPopup"; }
    const char* Part() const override { return "alertPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override
    {
        return {{"txtAlertPopup", &txtAlertPopup}};
    }

    // Sets the text and starts the timer; it does not make the popup visible.
    void ShowAlertPopup(const QString& textContent);

    View txtAlertPopup;
    RoutineOwner routines;
};
