#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

// Greets the learner at the first launch of a day: it slides in, stays a few seconds and goes.
class WelcomePopup : public Controller
{
public:
    explicit WelcomePopup(FrameLoop& loop);

    static WelcomePopup* welcomePopup;
    InstanceSlot<WelcomePopup> slot_{welcomePopup, this};

    const char* Name() const override { return "WelcomePopup"; }
    const char* Part() const override { return "welcomePopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnViewsCreated(const char* part) override;

    void ProcessShowWelcomePopup(const QString& textContent, const View& avatar);
    void HideWelcomePopup();

    View txtWelcomePopup, avatarBook, wrapWelcomePopup, buttonClose;
    RoutineOwner routines;

private:
    Routine DelayShowHideWelcomePopup();
    Routine DelayHideWelcomePopup();
};
