#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <QString>

struct Services;

// The app's links to the outside: store pages, sharing, feedback and report mails, reminder
// notifications, and when to ask for a rating.
class GameServices : public Controller
{
public:
    explicit GameServices(Services& services);

    static GameServices* gameServices;
    InstanceSlot<GameServices> slot_{gameServices, this};

    const char* Name() const override { return "GameServices"; }
    void OnCreate() override;
    void OnStart() override;

    void RateGameButton();
    void UpdateGameButton();
    void MoreGameButton();
    void ShareGameButton();
    void SendEmailFeedbackApp();
    void SendEmailFeedbackQuestion(int id);
    void SendEmailFeedbackQuestion_Favorites();
    void SendEmailRequestExplanation(int id);
    // Asks for a rating once the learner has left the result screen `result` shows, never over
    // it: the delay runs from leaving.
    void ScheduleRatePopUp(const View& result);
    void ActionPopupRate(const QString& action);
    // The internet is reachable (or the platform cannot tell).
    bool CheckConnection() const;
    void ScheduleNotification();
    // Percent-escapes a text for a "mailto:" address: a space as "%20", a "+" as "%2B".
    static QString MyEscapeURL(const QString& text);

    QString linkStore_Android;
    QString linkStoreRate_Android;
    QString linkMore_Android;
    float timeDelayShowRatePopup = 0.0f;
    int timeScheduleNotificationRemind = 0;
    bool showRate = false;
    RoutineOwner routines;

private:
    Routine AskToRateAfterTheResult();
    void SendMail(const char* addressKey, const char* subjectKey, const QString& body);
    void CopyMailAddress();

    Services& services_;
    QString mailAddress_;
    View rateAfter_;
    RoutineHandle rateAsk_;
};
