/*
 * Drives the rating popup, mail links, sharing and reminders through a harness app, by taps and
 * advanced time, and checks what reached the preferences, the launcher and the notifier. Where a
 * test uses WriteConfig it does so before the first Boot, so the app starts with those links and
 * delays. FinishATest and LeaveTheResult split the way to the rating popup at the result screen,
 * so a test can look on either side of it. Stored preferences carry over from one Boot to the next
 * within a harness, which lets repeated boots stand for launches.
 */
#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "engagement/GameServices.h"
#include "engagement/RatePopup.h"
#include "language/LanguageController.h"
#include "platform/DesktopLauncher.h"
#include "platform/PreferenceStore.h"
#include "shell/GameController.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// The waits in the rating tests are chosen around the 2 seconds set here, and the reminder test
// counts in the same 86400. A failed ASSERT_TRUE leaves just this helper; the calling test goes
// on.
void WriteConfig(AppHarness& app, const QString& rateLink = "https://store/rate")
{
    ASSERT_TRUE(
        WriteFile(app.DataFile("config.json"),
                  QStringLiteral(R"({"linkStore": "https://store/app", "linkStoreRate": "%1",
                                    "linkMore": "https://store/more", "rateDelaySeconds": 2,
                                    "reminderSpacingSeconds": 86400})")
                      .arg(rateLink)
                      .toUtf8()));
}

// Boots, takes the first exam of the first topic to its result, and waits `wait` seconds.
void FinishATest(AppHarness& app, double wait)
{
    // Booting here makes each call one more launch, which is what the rating test counts.
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    // Ten rounds take the exam to its result; a course with another number of questions would need
    // another count here.
    for (int i = 0; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }
    app.Advance(wait);
}

// From the result screen back to the exam list, then `wait` seconds there.
void LeaveTheResult(AppHarness& app, double wait)
{
    app.PressBack();
    app.Advance(wait);
}

// Colours come in child order, first star first, so a test can compare the whole row at once.
QList<Rgba> StarColours(AppHarness& app)
{
    QList<Rgba> colours;
    const View stars = app.Find("starObject");
    for (int i = 0; i < stars.ChildCount(); ++i)
        colours << stars.Child(i).FindChild("imageStar").Color();
    return colours;
}

// Stars up to the chosen one take kOn and the rest kOff: a rating of 2 reads on, on, off, off,
// off.
const Rgba kOn = Rgba::FromBytes(255, 222, 42);
const Rgba kOff = Rgba::FromBytes(223, 223, 223);
} // namespace

// Counts launches by boots: 1 and 2 stay quiet, 3 asks and is put off, 4 to 7 stay quiet and 8
// asks again.
TEST(Rating, TheThirdLaunchAsksOnceAfterATestAndNotNowWaitsFiveLaunches)
{
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    WriteConfig(app);
    for (int launch = 1; launch <= 2; ++launch) {
        // Both waits are longer than the 2 second delay, so a missing popup is due to the launch
        // count and not to a short wait.
        FinishATest(app, 3.0);
        LeaveTheResult(app, 3.0);
        EXPECT_FALSE(app.IsActive("ratePopup")) << launch;
    }
    // Never over the result that has just appeared: the delay runs from leaving it.
    FinishATest(app, 3.0);
    EXPECT_FALSE(app.IsActive("ratePopup"));
    // 1.5 seconds fall short of the delay of 2; the further 1.0 makes 2.5 and passes it.
    LeaveTheResult(app, 1.5);
    EXPECT_FALSE(app.IsActive("ratePopup"));
    app.Advance(1.0);
    ASSERT_TRUE(app.IsActive("ratePopup"));
    EXPECT_TRUE(app.IsActive("buttonNever"));
    // The button stays disabled until a star has been chosen.
    EXPECT_FALSE(app.Find("buttonRateNow").IsInteractable());
    // Back counts as putting the question off, not as refusing it for good.
    app.PressBack();
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("ratePopup"));
    // Putting it off stores 5 as the new threshold and leaves the count at 1, so the popup stays
    // away until launch 8.
    EXPECT_EQ(app.App().Preferences().GetInt("checkRate", 0), 5);
    EXPECT_EQ(app.App().Preferences().GetInt("countForRate", 0), 1);
    // A second test in the same launch does not ask again.
    app.Tap(ExamRow(app, 0));
    // No Boot here, so this exam still belongs to the third launch.
    for (int i = 0; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }
    // Unless the result was really reached, the missing popup below would prove nothing.
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    LeaveTheResult(app, 3.0);
    EXPECT_FALSE(app.IsActive("ratePopup"));
    for (int launch = 4; launch <= 7; ++launch) {
        FinishATest(app, 3.0);
        LeaveTheResult(app, 3.0);
        EXPECT_FALSE(app.IsActive("ratePopup")) << launch;
    }
    FinishATest(app, 3.0);
    LeaveTheResult(app, 3.0);
    EXPECT_TRUE(app.IsActive("ratePopup"));
}

TEST(Rating, StarsDecideBetweenTheStoreAndAMail)
{
    AppHarness app;
    WriteConfig(app);
    app.Boot();
    PreferenceStore& preferences = app.App().Preferences();
    struct Case
    {
        // Taps are star numbers from 1, made in order; the last one decides, so {5, 2} rates 2.
        // The opened text is just the start of the expected address.
        QList<int> taps;
        int stars;
        QString opened;
        int checkRate;
    };
    for (const Case& c :
         {Case{{3},
               3,
               "mailto:feedback@example.com?subject=Feedback%20about%20Grammar%20Practice&body=Hi%"
               "20Kestrune%2C%0A%20",
               100},
          Case{{5, 2}, 2, "mailto:", 100}, Case{{5}, 5, "https://store/rate", 150}}) {
        // Asking by this call shows the popup at once, with no launch count or delay, and without
        // the button to refuse for good. It also works again after a rating was given, as the
        // three cases share one boot.
        GameServices::gameServices->RateGameButton();
        ASSERT_TRUE(app.IsActive("ratePopup"));
        EXPECT_FALSE(app.IsActive("buttonNever"));
        for (int star : c.taps)
            app.Tap(app.Find("starObject").Child(star - 1));
        QList<Rgba> expected;
        for (int i = 1; i <= 5; ++i)
            expected << (i <= c.stars ? kOn : kOff);
        EXPECT_EQ(StarColours(app), expected);
        EXPECT_FALSE(app.IsActive("imgHandCursor"));
        app.Tap("buttonRateNow");
        EXPECT_FALSE(app.IsActive("ratePopup"));
        EXPECT_TRUE(app.Launcher().opened.last().startsWith(c.opened))
            << app.Launcher().opened.last().toStdString();
        EXPECT_EQ(preferences.GetInt("checkRate", 0), c.checkRate);
    }
}

TEST(Rating, AStorePageThatDoesNotOpenIsNotCountedAsARating)
{
    AppHarness app;
    WriteConfig(app, "");
    app.Boot();
    PreferenceStore& preferences = app.App().Preferences();
    // The fallback of -1 tells a missing key from a stored 0, so a key newly written by the failed
    // rating would show up too.
    const int checkRate = preferences.GetInt("checkRate", -1);
    const int countForRate = preferences.GetInt("countForRate", -1);
    app.Tap("buttonSetting");
    app.Tap("buttonRate_Setting");
    // Child 4 is the fifth star, the rating that leads to the store and so to the empty link.
    app.Tap(app.Find("starObject").Child(4));
    app.Tap("buttonRateNow");
    EXPECT_FALSE(app.IsActive("ratePopup"));
    EXPECT_EQ(preferences.GetInt("checkRate", -1), checkRate);
    EXPECT_EQ(preferences.GetInt("countForRate", -1), countForRate);
    ASSERT_TRUE(app.IsActive("alertPopup"));
    EXPECT_EQ(app.Text("txtAlertPopup"),
              "The store page could not be opened. Please try again later.");
}

TEST(Rating, MailsEscapeSpacesAndPlusSigns)
{
    EXPECT_EQ(GameServices::MyEscapeURL("a b+c"), "a%20b%2Bc");
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    // The exam has to be open first, since the mail quotes its question.
    GameServices::gameServices->SendEmailRequestExplanation(0);
    EXPECT_TRUE(app.Launcher().opened.last().startsWith(
        "mailto:content@example.com?subject=Please%20explain%20a%20question&body=Please%20give%"
        "20me"));
    // Decoded, this reads "# 1", an empty line, then "[Pick the right one.]".
    EXPECT_TRUE(
        app.Launcher().opened.last().contains("%23%201%0A%0A%5BPick%20the%20right%20one.%5D"));
}

TEST(Sharing, TheShareTextEndsWithTheStorePageAndTheClipboardSaysSo)
{
    AppHarness app;
    WriteConfig(app);
    app.Boot();
    // The alert on show after the tap, or the empty text.
    for (const auto& [sharesTo, alert] : {std::pair{Launcher::Shared::Clipboard, "Link copied"},
                                          std::pair{Launcher::Shared::Sheet, ""}}) {
        app.Launcher().sharesTo = sharesTo;
        // Emptied so that the size below counts this tap alone.
        app.Launcher().shared.clear();
        app.Tap("buttonShare");
        ASSERT_EQ(app.Launcher().shared.size(), 1);
        EXPECT_EQ(app.Launcher().shared[0],
                  LanguageController::languageController->GetText("shareGameTitle") +
                      "https://store/app");
        EXPECT_EQ(app.IsActive("alertPopup") ? app.Text("txtAlertPopup") : QString(), alert);
        // The second pass expects no alert, so the one from the first must be gone by then.
        app.Advance(1.5);
    }
}

// Uses the real launcher without the harness, so the text lands in the application's own
// clipboard.
TEST(Sharing, TheDesktopCopiesTheTextAndOpensNoEmptyAddress)
{
    DesktopLauncher desktop;
    EXPECT_EQ(desktop.ShareText("Try it: https://store/app"), Launcher::Shared::Clipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Try it: https://store/app");
    EXPECT_FALSE(desktop.OpenUrl(""));
}

TEST(Reminders, EveryLaunchReplacesTheSetOnePerInterval)
{
    AppHarness app;
    WriteConfig(app);
    app.Boot();
    const RecordingNotifier& notifier = app.Notifier();
    EXPECT_EQ(notifier.cancelled, 1);
    ASSERT_EQ(notifier.scheduled.size(), LanguageController::languageController->listRemind.size());
    // Delays are counted from the launch: 86400 for the first, 172800 for the second, and so on.
    for (int n = 0; n < notifier.scheduled.size(); ++n)
        EXPECT_EQ(notifier.scheduled[n].delaySeconds, (n + 1) * 86400);
    app.Boot();
    EXPECT_EQ(app.Notifier().cancelled, 2);
    // Still 5 and not 10: the second boot cancels the first set before it schedules its own.
    EXPECT_EQ(app.Notifier().scheduled.size(), 5);
}

TEST(Mail, WithoutAMailAppTheAddressIsShownAndCopiedOnATap)
{
    struct Case
    {
        const char* name;
        // Takes a freshly booted app to the point where it tries to open a mail.
        std::function<void(AppHarness&)> ask;
        QString address;
    };
    const Case cases[] = {
        {"a problem with a question",
         [](AppHarness& app) {
             OpenTopic(app, 1);
             app.Tap(ExamRow(app, 0));
             app.Advance(0.4);
             app.Tap("buttonReport_TestScreen");
             // This question uses the same popup as the later offer to copy the address, so its
             // text is checked before Yes is tapped.
             ASSERT_EQ(app.Text("txtConfirmContent"), "Send us an email about this question?");
             app.Tap("buttonYes");
         },
         "content@example.com"},
        {"feedback from the settings",
         [](AppHarness& app) {
             app.Tap("buttonSetting");
             app.Advance(0.2);
             app.Tap("buttonFeedback_Setting");
         },
         "feedback@example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness app;
        // Makes the launcher report that nothing could be opened, which brings up the offer to
        // copy.
        app.Launcher().opens = false;
        app.Boot();
        c.ask(app);
        app.Frames(1);
        ASSERT_TRUE(app.IsActive("confirmPopup"));
        EXPECT_EQ(app.Text("txtConfirmTitle"), "No mail app could be opened");
        EXPECT_EQ(app.Text("txtConfirmContent"),
                  "Write to us at " + c.address + ". Copy the address?");
        app.Tap("buttonYes");
        app.Frames(1);
        EXPECT_EQ(app.Launcher().shared, QStringList{c.address});
        EXPECT_EQ(app.Text("txtAlertPopup"), "Address copied");
    }
}
