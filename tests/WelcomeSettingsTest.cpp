/*
 * Checks the daily greeting and the switches of the settings sheet by booting an app with a chosen
 * clock and moving its time forward by hand. The greeting's phrase depends on the hour, its
 * appearance on the calendar day kept in the preferences, and its movement on a fixed timetable
 * that the tests step through just before and after each change. The settings tests tap a switch
 * and compare the stored value, the icon and what the switch affects elsewhere. Clock and random
 * numbers must be set before Boot, because the greeting is chosen there.
 */
#include "AppHarness.h"
#include "engagement/SettingPopup.h"
#include "engagement/WelcomePopup.h"
#include "language/LanguageController.h"
#include "platform/PreferenceStore.h"
#include "shell/GameController.h"

#include <QQuickItem>
#include <gtest/gtest.h>

TEST(Welcome, ThePhraseFollowsTheTimeOfDay)
{
    struct Case
    {
        int hour, minute;
        const QStringList LanguageController::*list;
    };
    // The cases sit on both sides of each border: 11:59 and 12:00, 18:59 and 19:00. Midnight
    // already counts as morning.
    for (const Case c : {Case{11, 59, &LanguageController::listWelcomeMorning},
                         Case{12, 0, &LanguageController::listWelcomeAfternoon},
                         Case{18, 59, &LanguageController::listWelcomeAfternoon},
                         Case{19, 0, &LanguageController::listWelcomeEvening},
                         Case{0, 0, &LanguageController::listWelcomeMorning}}) {
        // A new harness each time, because the greeting shows only once a day and a second boot on
        // the same day would have none.
        AppHarness app;
        app.Device().now = QDateTime(QDate(2026, 5, 4), QTime(c.hour, c.minute));
        // The order of the draws matters: the first number, 1, picks the phrase at index 1, and
        // the second, 2, picks the picture.
        app.Device().randomQueue = {1, 2};
        app.Boot();
        ASSERT_TRUE(app.IsActive("welcomePopup"));
        EXPECT_EQ(app.Text("txtWelcomePopup"), (LanguageController::languageController->*c.list)[1])
            << c.hour << ":" << c.minute;
        EXPECT_EQ(app.Find("avatarBook_WelcomePopup").Picture(),
                  app.App().Game().avatarBookWelcome3.Picture());
    }
}

// Steps add up from the boot: 0.95 s still outside, 2.05 s fully in, 6.9 s still in, 7.1 s on its
// way out, 8.1 s gone.
TEST(Welcome, OncePerDayWithItsTiming)
{
    AppHarness app;
    app.Device().now = QDateTime(QDate(2026, 5, 4), QTime(8, 0));
    app.Boot();
    const View panel = app.Find("wrapWelcomePopup");
    EXPECT_FLOAT_EQ(panel.X(), 1080.0f);
    // In after 1 s, over 1 s; out 6 s after it began to come in, over 1 s: 8 s in all.
    app.Advance(0.95);
    EXPECT_FLOAT_EQ(panel.X(), 1080.0f);
    app.Advance(1.1);
    EXPECT_FLOAT_EQ(panel.X(), 0.0f);
    app.Advance(4.85);
    EXPECT_FLOAT_EQ(panel.X(), 0.0f);
    EXPECT_TRUE(app.App().Game().welcomePopupShowStatus);
    app.Advance(0.2);
    EXPECT_GT(panel.X(), 0.0f);
    EXPECT_TRUE(app.IsActive("welcomePopup"));
    app.Advance(1.0);
    EXPECT_FALSE(app.IsActive("welcomePopup"));
    EXPECT_FALSE(app.App().Game().welcomePopupShowStatus);
    // The day is stored as text, with the day before the month.
    EXPECT_EQ(app.App().Preferences().GetString("checkOpenAppNewDay", ""), "04/05/2026");

    app.Device().now = QDateTime(QDate(2026, 5, 4), QTime(23, 59));
    app.Boot();
    EXPECT_FALSE(app.IsActive("welcomePopup"));
    // Two minutes after the last boot, yet a new date: the calendar day decides, not the hours
    // gone by.
    app.Device().now = QDateTime(QDate(2026, 5, 5), QTime(0, 1));
    app.Boot();
    EXPECT_TRUE(app.IsActive("welcomePopup"));

    // Closed early, the automatic hide later finds nothing to do.
    app.Advance(2.5);
    app.Tap("buttonClose_WelcomePopup");
    app.Advance(1.1);
    EXPECT_FALSE(app.IsActive("welcomePopup"));
    // Shown again by hand so that a late hide would have something to act on. The six seconds that
    // follow run past the moment the automatic hide was due, and the popup must still be there.
    app.Find("welcomePopup").SetActive(true);
    app.Advance(6.0);
    EXPECT_TRUE(app.IsActive("welcomePopup"));
}

// The card takes the tap wherever it lands, on text or picture, and the home screen below must not
// react by opening a screen or starting a test.
TEST(Welcome, ATapOnTheCardClosesItAndReachesNothingBelow)
{
    struct Case
    {
        const char* where;
        const char* view;
        float x, y; // fractions of the view's size
    };
    for (const Case c : {Case{"where the greeting begins", "txtWelcomePopup", 0.02f, 0.5f},
                         Case{"the middle of the greeting", "txtWelcomePopup", 0.5f, 0.5f},
                         Case{"the picture", "avatarBook_WelcomePopup", 0.5f, 0.5f}}) {
        AppHarness app;
        app.Boot();
        // The slide ends two seconds after the boot, so the card is at rest when tapped.
        app.Advance(2.5);
        const View target = app.Find(c.view);
        ASSERT_FLOAT_EQ(app.Find("wrapWelcomePopup").X(), 0.0f);
        // Turns the fractions into a point within the view, so the cases hold whatever its size.
        app.TapAt(target, target.Width() * c.x, target.Height() * c.y);
        app.Advance(1.5);
        EXPECT_FALSE(app.IsActive("welcomePopup")) << c.where;
        EXPECT_FALSE(app.IsActive("testScreen")) << c.where;
        EXPECT_FALSE(app.IsActive("favoritesScreen")) << c.where;
        EXPECT_TRUE(app.IsActive("mainScreen")) << c.where;
        EXPECT_FALSE(app.App().Game().testKind.has_value()) << c.where;
    }
}

TEST(Settings, SwitchesStoreTheirValueAndShowIt)
{
    AppHarness app;
    app.Boot();
    PreferenceStore& preferences = app.App().Preferences();
    app.Tap("buttonSetting");
    const View soundIcon = app.Find("buttonSoundIcon");
    EXPECT_EQ(soundIcon.Picture(), "icon:toggle_on");

    app.Tap("buttonSound_Setting");
    EXPECT_EQ(preferences.GetInt("settingSoundOnOff", 1), 0);
    EXPECT_EQ(soundIcon.Picture(), "icon:toggle_off");
    // The sound follows the new value: the tap that switches it off is silent, and the one that
    // switches it on is heard.
    EXPECT_TRUE(app.Audio().played.isEmpty());
    app.Tap("buttonSound_Setting");
    EXPECT_EQ(app.Audio().played, QStringList({"button.wav"}));

    // Any stored value but 1 is off; one tap turns it on.
    preferences.SetInt("settingSoundOnOff", 5);
    // Writing the preference directly doesn't redraw the switch, so the icon is refreshed by hand.
    SettingPopup::settingPopup->UpdateSoundButton_Setting();
    EXPECT_EQ(soundIcon.Picture(), "icon:toggle_off");
    app.Tap("buttonSound_Setting");
    EXPECT_EQ(preferences.GetInt("settingSoundOnOff", 1), 1);

    app.Tap("buttonQuickResult_Setting");
    EXPECT_EQ(preferences.GetInt("settingQuickResultOnOff", 1), 0);
    EXPECT_EQ(app.Find("buttonQuickResultIcon").Picture(), "icon:toggle_off");
    EXPECT_EQ(app.Text("txtQuickResult_Setting"), "Show right answers at once");

    // Kept across launches.
    app.Boot();
    // Read right after the boot, without opening the settings: the icon is already set by then.
    EXPECT_EQ(app.Find("buttonQuickResultIcon").Picture(), "icon:toggle_off");
}

// The counters follow the switch at once in both directions, while the test is open behind the
// sheet and without starting it again.
TEST(Settings, TheQuickResultSwitchShowsOrHidesTheCountersOfTheTestOnShow)
{
    AppHarness app;
    app.Boot();
    app.Tap("buttonTestRandom_HomeScreen");
    app.Advance(0.1);
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_TRUE(app.IsActive("countTrueFalse"));
    app.Tap("buttonSetting");
    app.Tap("buttonQuickResult_Setting");
    EXPECT_FALSE(app.IsActive("countTrueFalse"));
    app.Tap("buttonQuickResult_Setting");
    EXPECT_TRUE(app.IsActive("countTrueFalse"));
}

// The greeting belongs to home: the settings sheet lies over it, and a click where the greeting
// shows lands on the sheet.
TEST(Welcome, TheSettingsSheetLiesOverTheGreeting)
{
    AppHarness app;
    app.Device().now = QDateTime(QDate(2026, 5, 4), QTime(8, 0));
    app.Boot();
    // Just past the end of the slide, so the card is in place before the sheet opens over it.
    app.Advance(2.1);
    const View card = app.Find("buttonClose_WelcomePopup");
    ASSERT_TRUE(card.IsShownOnScreen());
    app.Tap("buttonSetting");
    app.Frames(1);
    const auto* item = qobject_cast<const QQuickItem*>(card.Object());
    // Taps the card's middle as a point on the screen; whatever lies on top there receives it.
    app.TapAt(card, float(item->width() / 2), float(item->height() / 2));
    // Longer than the one second the greeting needs to leave, so it would be gone had the tap
    // reached it. The automatic hide is not due yet and can't blur the result.
    app.Advance(1.2);
    EXPECT_TRUE(app.IsActive("settingPopup"));
    EXPECT_TRUE(app.IsActive("welcomePopup"));
}
