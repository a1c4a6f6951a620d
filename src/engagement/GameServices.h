#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// Sharing, rating, feedback mail and reminders.
class GameServices : public Controller
{
public:
    GameServices() { gameServices = this; }
    ~GameServices() override
    {
        if (gameServices == this)
            gameServices = nullptr;
    }

    static GameServices* gameServices;

    const char* Name() const override { return "GameServices"; }
    void ShareGameButton();
    // The internet is reachable (or the platform cannot tell).
    bool CheckConnection() const;
    void ScheduleRatePopUp() {}
    void RateGameButton() {}
    void SendEmailFeedbackApp() {}
    void OpenMoreApps() {}
    void UpdateGameButton() {}
    void SendEmailFeedbackQuestion(int exerciseNumb) { (void)exerciseNumb; }
};
