#include "AppHarness.h"
#include "browse/TopicScreen.h"
#include "engagement/ConfirmPopup.h"
#include "platform/FrameLoop.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

#include <gtest/gtest.h>

namespace {
const QStringList kScreens = {"mainScreen", "topicScreen",    "examScreen",        "mixedScreen",
                              "testScreen", "favoritescreen", "viewFavoriteScreen"};

class Navigator : public ::testing::Test
{
protected:
    void SetUp() override { app.Boot(); }
    UIScreenController& Nav() { return *UIScreenController::uIScreenController; }
    GameController& Game() { return app.App().Game(); }
    QStringList Visible()
    {
        QStringList shown;
        for (const QString& name : kScreens) {
            if (app.IsActive(name))
                shown << name;
        }
        return shown;
    }
    void OpenLevelAndTopic()
    {
        app.Tap(app.Find("wrapButtonLevel").Child(0));
        app.Advance(0.1);
        app.Tap(app.Find("wrapButtonTopic").Child(1));
        app.Advance(0.1);
    }

    AppHarness app;
};
} // namespace

TEST_F(Navigator, StartsOnTheMainScreenAlone)
{
    EXPECT_EQ(Nav().stack_ScreensShowing, QStringList({"mainScreen"}));
    EXPECT_EQ(Visible(), QStringList({"mainScreen"}));
    EXPECT_FALSE(Header::header->buttonBack.IsActive());
    EXPECT_TRUE(Header::header->buttonShare.IsActive());
    EXPECT_TRUE(Header::header->buttonSetting.IsActive());
    EXPECT_EQ(app.Text("txtName_Header"), "Grammar Practice");
}

TEST_F(Navigator, GoingBackReloadsTheScreenBelowAndEndsOnMain)
{
    OpenLevelAndTopic();
    EXPECT_EQ(Nav().stack_ScreensShowing, QStringList({"mainScreen", "topicScreen", "examScreen"}));
    EXPECT_EQ(Visible(), QStringList({"examScreen"}));
    EXPECT_EQ(app.Text("txtName_Header"), "Topic one");
    app.Type("searchInputField", "topic");

    Header::header->ButtonBackClick();
    EXPECT_EQ(Nav().stack_ScreensShowing, QStringList({"mainScreen", "topicScreen"}));
    EXPECT_EQ(Visible(), QStringList({"topicScreen"}));
    EXPECT_EQ(app.Text("txtName_Header"), "First level");

    app.PressBack();
    app.Frames(1);
    EXPECT_EQ(Nav().stack_ScreensShowing, QStringList({"mainScreen"}));
    EXPECT_EQ(Visible(), QStringList({"mainScreen"}));
    EXPECT_EQ(app.Text("txtName_Header"), "Grammar Practice");
    // Showing the main screen clears the topic search.
    EXPECT_EQ(app.Text("searchInputField"), "");
    EXPECT_FALSE(app.IsActive("listSearchResult"));
}

TEST_F(Navigator, AScreenIsNeverPushedTwice)
{
    Nav().ProcessShowScreen("topicScreen", false);
    Nav().ProcessShowScreen("topicScreen", false);
    Nav().ShowScreen("topicScreen");
    EXPECT_EQ(Nav().stack_ScreensShowing, QStringList({"mainScreen", "topicScreen"}));
}

TEST_F(Navigator, LeavingTheFavoriteViewerKeepsTheListAsItWas)
{
    Nav().ProcessShowScreen("favoritesScreen", true);
    Nav().ProcessShowScreen("viewFavoritesScreen", true);
    EXPECT_EQ(Nav().stack_ScreensShowing,
              QStringList({"mainScreen", "favoritesScreen", "viewFavoritesScreen"}));
    Nav().ShowBackScreen();
    EXPECT_EQ(Visible(), QStringList({"favoritescreen"}));
    EXPECT_EQ(Nav().TopScreen(), "favoritesScreen");
}

TEST_F(Navigator, BackOnTheTestScreenAsksOnlyOnceTheTestIsUnderWay)
{
    struct Case
    {
        bool questionShown;
        int questionNumber;
        bool answered;
        bool asks;
    };
    for (const Case c : {Case{true, 0, false, false}, Case{true, 0, true, true},
                         Case{true, 3, false, true}, Case{false, 3, true, false}}) {
        Game().typeTestScreen = "randomTest";
        ASSERT_TRUE(Game().LoadDataRandomExercises());
        Nav().ProcessShowScreen("testScreen", false);
        TestScreen::testScreen->bodyTestScreenStatus = c.questionShown;
        TestScreen::testScreen->tempStatusChoice = c.answered;
        Game().tempCurrentExerciseNumb = c.questionNumber;
        app.PressBack();
        app.Frames(1);
        EXPECT_EQ(Game().confirmPopupShowStatus, c.asks);
        EXPECT_EQ(app.IsActive("confirmPopup"), c.asks);
        EXPECT_EQ(Nav().TopScreen(), c.asks ? "testScreen" : "mainScreen");
        if (c.asks) {
            EXPECT_EQ(ConfirmPopup::confirmPopup->typeConfirmPopup, "ConfirmExitTest");
            app.PressBack();
            app.Frames(1);
            EXPECT_FALSE(Game().confirmPopupShowStatus);
            Nav().ConfirmButtonBackClick_TestScreen();
        }
        EXPECT_EQ(Nav().stack_ScreensShowing, QStringList({"mainScreen"}));
    }
}

TEST_F(Navigator, BackKeyClosesOnePopupPerPressThenQuitsOnMain)
{
    Header::header->ButtonSettingClick();
    Game().confirmPopupShowStatus = true;
    Game().confirmPopup.SetActive(true);
    Game().ShowHideTheoryPopup();
    const auto press = [&] {
        app.PressBack();
        app.Advance(0.3);
    };
    press();
    EXPECT_FALSE(Header::header->buttonSettingStatus);
    EXPECT_FALSE(app.IsActive("settingPopup"));
    EXPECT_TRUE(Game().confirmPopupShowStatus);
    press();
    EXPECT_FALSE(Game().confirmPopupShowStatus);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_TRUE(Game().theoryPopupShowStatus);
    press();
    EXPECT_FALSE(Game().theoryPopupShowStatus);
    EXPECT_FALSE(app.App().Loop().QuitRequested());
    press();
    EXPECT_TRUE(app.App().Loop().QuitRequested());
}

TEST_F(Navigator, SettingsButtonOpensAndClosesItsPopup)
{
    app.Tap("buttonSetting");
    EXPECT_TRUE(app.IsActive("settingPopup"));
    EXPECT_EQ(app.Text("txtAboutTitle"), "ABOUT");
    app.Tap("buttonSettingBackdrop");
    EXPECT_FALSE(app.IsActive("settingPopup"));
    app.Tap("buttonSetting");
    app.Tap("buttonSetting");
    EXPECT_FALSE(app.IsActive("settingPopup"));
}

TEST_F(Navigator, HeaderTheoryAndTranslateFollowTheScreen)
{
    // Translate does nothing outside the test screen and the favorite viewer.
    Header::header->ButtonTranslateClick();
    EXPECT_FALSE(Header::header->buttonTranslateChoose.IsActive());
    app.Tap("buttonTestRandom_HomeScreen");
    Header::header->ButtonTranslateClick();
    EXPECT_TRUE(TestScreen::testScreen->buttonTranslateStatus);
    EXPECT_TRUE(Header::header->buttonTranslateChoose.IsActive());
    EXPECT_TRUE(TestScreen::testScreen->bodyBackground.IsActive());
    Header::header->ButtonTranslateClick();
    EXPECT_FALSE(TestScreen::testScreen->buttonTranslateStatus);
    EXPECT_EQ(TestScreen::testScreen->bodyViewport.Color(), Rgba::FromBytes(255, 255, 255));

    // After a random test the theory button opens the theory popup, not the topic's notes.
    Game().typeTestScreen = "randomTest";
    Header::header->ButtonTheoryClick();
    EXPECT_TRUE(Game().theoryPopupShowStatus);
}
