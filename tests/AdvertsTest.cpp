/*
 * Checks when interstitial adverts may open, how the banner takes its place and what a rewarded
 * advert reports. Adverts come from a built-in source whose fill is set in config.json, which each
 * test writes with Fill before it boots the app. Outcomes are judged by log lines, view sizes and
 * the advert objects of AdsController.
 */
#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "engagement/AdsController.h"
#include "shell/GameController.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// With a fill of 0, requests end in the "No fill" failure instead of a loaded advert.
void Fill(AppHarness& app, bool fill)
{
    ASSERT_TRUE(WriteFile(app.DataFile("config.json"),
                          fill ? R"({"builtInAdvertFill": 1})" : R"({"builtInAdvertFill": 0})"));
}

// Starts the first exam and comes back to the exam list; true when an advert opened.
bool StartATest(AppHarness& app)
{
    // Counting before and after leaves out adverts opened earlier in the test.
    const int before = app.LogCount("HandleAdOpened event received");
    app.Tap(ExamRow(app, 0));
    app.Frames(2);
    const bool opened = app.LogCount("HandleAdOpened event received") > before;
    app.PressBack();
    app.Advance(0.1);
    return opened;
}
} // namespace

TEST(Adverts, NeverOnTheFirstLaunchThenAtMostOncePerFiveMinutes)
{
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    Fill(app, true);
    app.Boot();
    app.Frames(2);
    // An advert is ready, so the two starts below stay without one because of the first-launch
    // rule and not for lack of an advert.
    EXPECT_TRUE(AdsController::adsController->interstitialAd->IsLoaded());
    OpenTopic(app, 1);
    EXPECT_FALSE(StartATest(app));
    EXPECT_FALSE(StartATest(app));

    // Booting again on the same data makes this the second launch.
    app.Boot();
    app.Frames(2);
    OpenTopic(app, 1);
    ASSERT_TRUE(StartATest(app));
    AdsController::adsController->interstitialAd->Close();
    app.Frames(3);
    EXPECT_EQ(app.LogCount("HandleAdClosed event received"), 1);
    // The replacement loads at once, but five minutes must pass first.
    EXPECT_TRUE(AdsController::adsController->interstitialAd->IsLoaded());
    app.Advance(1.5);
    EXPECT_FALSE(StartATest(app));
    app.Advance(299.0);
    // At least 1.5 + 0.1 + 299 = 300.6 seconds have passed, yet the clock reads 300: it stops at
    // the limit.
    EXPECT_FLOAT_EQ(AdsController::adsController->countDownTime, 300.0f);
    EXPECT_TRUE(StartATest(app));
}

TEST(Adverts, TheBannerTakesItsPlaceOnlyOnceLoaded)
{
    for (const bool fill : {true, false}) {
        AppHarness app;
        Fill(app, fill);
        app.Boot();
        app.Frames(2);
        const View footer = app.Find("FooterBanner");
        EXPECT_EQ(footer.IsActive(), fill);
        EXPECT_FLOAT_EQ(footer.Height(), fill ? 150.0f : 0.0f);
        // The two events are the banner's and the interstitial's, both requested at boot.
        EXPECT_EQ(app.LogCount("HandleAdLoaded event received"), fill ? 2 : 0);
        EXPECT_EQ(
            app.Log().filter("HandleFailedToReceiveAd event received with message: No fill").size(),
            fill ? 0 : 2);
    }
}

TEST(Adverts, ARewardedAdvertReportsItsOutcome)
{
    AppHarness app;
    Fill(app, true);
    app.Boot();
    AdsController& ads = *AdsController::adsController;
    QList<bool> results;
    ads.Reward_Show([&](bool earned) { results << earned; });
    // Nothing was requested yet, so the answer is false, and it comes a frame later, not inside
    // the call.
    EXPECT_TRUE(results.isEmpty());
    app.Frames(1);
    EXPECT_EQ(results, QList<bool>({false}));

    ads.RequestRewardAd();
    app.Frames(2);
    ads.Reward_Show([&](bool earned) { results << earned; });
    app.Frames(2);
    ads.rewardedAd->Close();
    app.Frames(3);
    // The first result stays in the list, so an exact match also shows that neither callback ran
    // twice.
    EXPECT_EQ(results, QList<bool>({false, true}));
    EXPECT_EQ(app.LogCount("HandleRewardedAdRewarded event received for 10 coins"), 1);
}
