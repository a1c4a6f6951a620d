/*
 * Connects the app to store pages, sharing, mail, reminders and the request for a rating. The
 * creation step registers the actions that other controllers trigger, and the start step reads the
 * configuration, counts the launch and schedules the reminders. Mails are built as "mailto:"
 * addresses and fall back to a question offering the address when none can be opened. Whether a
 * rating is due is settled once per launch from two stored numbers, which the answer in the rating
 * popup later resets.
 */
#include "GameServices.h"

#include "ConfirmPopup.h"
#include "RatePopup.h"
#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/AppConfig.h"
#include "platform/Device.h"
#include "platform/Launcher.h"
#include "platform/Notifier.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Header.h"

#include <QUrl>

GameServices* GameServices::gameServices = nullptr;

namespace {
const QString kReportTail = QStringLiteral("\n--------------------------\n-> Correct answer: ");
const QString kMailAddress = QStringLiteral("ConfirmMailAddress");
} // namespace

GameServices::GameServices(Services& services) : routines(*services.loop), services_(services) {}

void GameServices::OnCreate()
{
    // The Header, ConfirmPopup and LanguageController instances must exist by now. The yes actions
    // belong in this step because ConfirmPopup's OnStart throws when one is missing.
    Header::header->SetShareTarget([this] { ShareGameButton(); });
    ConfirmPopup& confirm = *ConfirmPopup::confirmPopup;
    confirm.RegisterYes(QStringLiteral("ConfirmUpdate"), [this] { UpdateGameButton(); });
    confirm.RegisterYes(QStringLiteral("ConfirmSendEmailFeedback"), [this] {
        // The index is read when yes is tapped, so the report concerns the exercise current at
        // that moment.
        SendEmailFeedbackQuestion(GameController::gameController->currentExerciseIndex);
    });
    confirm.RegisterYes(kMailAddress, [this] { CopyMailAddress(); });
    // The reminders waiting speak the language chosen.
    LanguageController::languageController->OnLanguageChanged([this] { ScheduleNotification(); });
}

void GameServices::OnStart()
{
    const AppConfig& config = *services_.config;
    linkStore_Android = config.String(QStringLiteral("linkStore"));
    linkStoreRate_Android = config.String(QStringLiteral("linkStoreRate"));
    linkMore_Android = config.String(QStringLiteral("linkMore"));
    timeDelayShowRatePopup = float(config.Int(QStringLiteral("rateDelaySeconds"), 2));
    timeScheduleNotificationRemind = config.Int(QStringLiteral("reminderSpacingSeconds"), 86400);

    PreferenceStore& preferences = *services_.preferences;
    // The comparison uses the count from before this launch. After "later" stores threshold 5 and
    // count 1, the next four launches read 1 to 4 and the fifth reads 5, which makes the rating
    // due.
    const int starts = preferences.Get(Settings::RateStartCount);
    showRate = starts >= preferences.Get(Settings::RateThreshold);
    preferences.Set(Settings::RateStartCount, starts + 1);
    ScheduleNotification();
}

void GameServices::RateGameButton()
{
    GameController& game = *GameController::gameController;
    game.ratePopup.SetActive(true);
    game.ratePopupShowStatus = true;
    RatePopup::ratePopup->ShowRatePopup();
}

void GameServices::UpdateGameButton()
{
    services_.launcher->OpenUrl(linkStoreRate_Android);
}

void GameServices::MoreGameButton()
{
    services_.launcher->OpenUrl(linkMore_Android);
}

void GameServices::ShareGameButton()
{
    // The clipboard takes the text without a sign; the learner is told where it went.
    if (services_.launcher->ShareText(LanguageController::Text("shareGameTitle") +
                                      linkStore_Android) == Launcher::Shared::Clipboard)
        GameController::gameController->ShowAlertPopup(LanguageController::Text("linkCopied"));
}

QString GameServices::MyEscapeURL(const QString& text)
{
    // Reserved characters such as "&" and "?" are escaped too, so a text containing them cannot
    // end its field or begin another one in the mail address.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The address goes into the link as it stands; the subject and body are escaped.
void GameServices::SendMail(const char* addressKey, const char* subjectKey, const QString& body)
{
    const QString address = LanguageController::Text(addressKey);
    if (services_.launcher->OpenUrl(QStringLiteral("mailto:") + address +
                                    QStringLiteral("?subject=") +
                                    MyEscapeURL(LanguageController::Text(subjectKey)) +
                                    QStringLiteral("&body=") + MyEscapeURL(body)))
        return;
    // Without a mail app the learner still learns where to write, and can take the address along.
    mailAddress_ = address;
    ConfirmPopup::confirmPopup->Open(kMailAddress,
                                     LanguageController::Text("mailNotOpened").arg(address));
}

void GameServices::CopyMailAddress()
{
    if (services_.launcher->ShareText(mailAddress_) == Launcher::Shared::Clipboard)
        GameController::gameController->ShowAlertPopup(LanguageController::Text("addressCopied"));
}

void GameServices::SendEmailFeedbackApp()
{
    SendMail("emailFeedbackApp", "feedbackTitleEmailAndroid", QStringLiteral("Hi Kestrune,\n "));
}

// Here id is a position in myListExercise and must lie within it.
void GameServices::SendEmailFeedbackQuestion(int id)
{
    const QString content = GameController::gameController->myListExercise[id].feedback;
    SendMail("emailFeedbackData", "reportTitleEmailAndroid",
             QStringLiteral("Error Exercise: ") + content + kReportTail);
}

void GameServices::SendEmailFeedbackQuestion_Favorites()
{
    // The text comes from tempExerciseStringFeedback and not from the exercise list, so it has to
    // be set before this call.
    SendMail("emailFeedbackData", "reportTitleEmailAndroid",
             QStringLiteral("Error Exercise: ") +
                 GameController::gameController->tempExerciseStringFeedback + kReportTail);
}

void GameServices::SendEmailRequestExplanation(int id)
{
    SendMail("emailFeedbackData", "explanationTitleEmailAndroid",
             QStringLiteral("Please give me an explanation for this exercise: ") +
                 GameController::gameController->myListExercise[id].feedback);
}

void GameServices::ScheduleRatePopUp(const View& result)
{
    // At most one scheduled ask per launch, after the first test finished in a due launch.
    if (!showRate || routines.IsRunning(rateAsk_))
        return;
    // Copied into a member because the routine goes on after this call returns, when the caller's
    // reference may no longer be valid.
    rateAfter_ = result;
    rateAsk_ = routines.Start(AskToRateAfterTheResult(), QStringLiteral("ScheduleRatePopUp"));
}

Routine GameServices::AskToRateAfterTheResult()
{
    const View* result = &rateAfter_;
    // A result the learner came back to within the delay is waited out again.
    do {
        // Leaving the result starts the delay. With a delay of 2 seconds, a learner who leaves and
        // is back on the result when it ends causes another full round: wait for leaving, then 2
        // more seconds. The result is checked only at the end of the delay, so a brief visit in
        // between does not restart it.
        co_await FrameLoop::WaitUntil([result] { return !result->IsShownOnScreen(); });
        co_await FrameLoop::Wait(timeDelayShowRatePopup);
    } while (result->IsShownOnScreen());
    // Read again because the waits may have lasted long and the flag is public.
    if (!showRate)
        co_return;
    // Cleared before the popup shows, so later finished tests in this launch schedule nothing.
    showRate = false;
    GameController::gameController->ratePopup.SetActive(true);
    RatePopup::ratePopup->ShowLoadRatePopup_Schedule();
}

void GameServices::ActionPopupRate(const QString& action)
{
    // Each pair is the new threshold and the new start count. "rate" stores 150 and 1, which puts
    // the next request far off, while "quit" stores 0 and 0, so the next launch compares 0 with 0
    // and is due at once. An action not listed changes nothing.
    const std::pair<const char*, std::pair<int, int>> actions[] = {
        {"rate", {150, 1}}, {"later", {5, 1}}, {"never", {100, 1}}, {"quit", {0, 0}}};
    for (const auto& [name, values] : actions) {
        if (action == QLatin1String(name)) {
            services_.preferences->Set(Settings::RateThreshold, values.first);
            services_.preferences->Set(Settings::RateStartCount, values.second);
        }
    }
}

bool GameServices::CheckConnection() const
{
    return services_.device->IsInternetReachable();
}

void GameServices::ScheduleNotification()
{
    Notifier& notifier = *services_.notifier;
    // This runs at each start and after each language change; without the cancel, the old
    // reminders would stay beside the new ones.
    notifier.CancelAll();
    QList<ItemListData>& reminders = LanguageController::languageController->listRemind;
    GameController::gameController->RandomizeList(reminders);
    // Counting from 1 puts the first reminder one full spacing away. With the default of 86400
    // seconds, three reminders fall one, two and three days from now.
    for (int n = 1; n <= reminders.size(); ++n)
        notifier.Schedule(n * timeScheduleNotificationRemind, reminders[n - 1].itemName,
                          reminders[n - 1].itemValue, Rgba::FromBytes(0, 153, 255));
}
