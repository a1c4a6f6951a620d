/*
 * Walks through the app's screens with taps and back presses, and after a journey compares two
 * separate records: the navigator's stack of screen names and the screens that are really active.
 * The helpers build on one another, from level to topic to exam, and start from the main screen.
 * Tests that run a table of cases boot the app again for each case to get back to that start.
 * Popups are not part of the stack, so they are checked by name, together with whether a back
 * press asked the app to quit.
 */
#include "AppHarness.h"
#include "LoopbackServer.h"
#include "TestFiles.h"
#include "engagement/ConfirmPopup.h"
#include "engagement/PopupServices.h"
#include "platform/InAppBrowser.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// Only names listed here can show up in Visible, so a new screen has to be added or a test won't
// notice it left open. Popups are left out on purpose of the comparison: a screen under an open
// popup still counts as the visible one.
const QStringList kScreens = {"mainScreen", "topicScreen",     "examScreen",         "mixedScreen",
                              "testScreen", "favoritesScreen", "viewFavoritesScreen"};

// The result follows the order of kScreens, not the order in which screens were opened.
QStringList Visible(const AppHarness& app)
{
    QStringList shown;
    for (const QString& name : kScreens) {
        if (app.IsActive(name))
            shown << name;
    }
    return shown;
}

// Returns a copy, so a stack saved before a back press can be compared with the one after it. The
// main screen is first and the top screen last.
QStringList Stack()
{
    return UIScreenController::uIScreenController->stack_ScreensShowing;
}

void OpenLevel(AppHarness& app)
{
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
}

void OpenLevelAndTopic(AppHarness& app)
{
    OpenLevel(app);
    // Child 1 is the row of "Topic one", the topic whose notes and header the tests look for.
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    app.Advance(0.1);
}

void OpenExam(AppHarness& app)
{
    OpenLevelAndTopic(app);
    app.Tap(app.Find("wrapButtonExam").Child(0));
    app.Advance(0.1);
}

// Taps the first choice whether it is right or not; these tests need only an answered question,
// not a score.
void Answer(AppHarness& app)
{
    app.Tap(app.Find("wrapButtonChoices_TestScreen").Child(0));
    app.Frames(1);
}

void Next(AppHarness& app)
{
    app.Tap("buttonNext");
    app.Advance(0.3);
}

// One press of the back key, then enough time for the change to show before the checks. It may
// close a popup or open the leave question instead of changing the screen.
void Back(AppHarness& app)
{
    app.PressBack();
    app.Advance(0.3);
}

// Bookmarks the first question of the first exam and comes home again.
void BookmarkAQuestion(AppHarness& app)
{
    OpenExam(app);
    app.Tap("buttonBookmark_TestScreen");
    // Three presses leave the test, the exam list and the topic screen. No question was answered,
    // so the first press isn't spent on the leave question.
    for (int i = 0; i < 3; ++i)
        Back(app);
}

void OpenFavorites(AppHarness& app)
{
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.1);
}

// GoogleTest makes a new fixture object for each test, so no test inherits another's harness.
// SetUp has already booted the app once when a test body starts.
class Navigator : public ::testing::Test
{
protected:
    void SetUp() override { app.Boot(); }

    AppHarness app;
};
} // namespace

TEST_F(Navigator, StartsOnTheMainScreenAlone)
{
    EXPECT_EQ(Stack(), QStringList({"mainScreen"}));
    EXPECT_EQ(Visible(app), QStringList({"mainScreen"}));
    EXPECT_FALSE(app.IsActive("buttonBack"));
    EXPECT_TRUE(app.IsActive("buttonShare"));
    EXPECT_TRUE(app.IsActive("buttonSetting"));
    EXPECT_EQ(app.Text("txtName_Header"), "Grammar Practice");
}

TEST_F(Navigator, BackFromEachScreenShowsTheOneBelow)
{
    // A way to a screen, the stack it must leave behind, and the one screen that must be visible
    // after going back.
    struct Journey
    {
        const char* name;
        std::function<void(AppHarness&)> go;
        QStringList stack;
        QString below;
    };
    const Journey journeys[] = {
        {"topic", OpenLevel, {"mainScreen", "topicScreen"}, "mainScreen"},
        {"exam", OpenLevelAndTopic, {"mainScreen", "topicScreen", "examScreen"}, "topicScreen"},
        {"mixed",
         [](AppHarness& a) {
             OpenLevel(a);
             a.Tap("buttonMixed_TopicScreen");
             a.Advance(0.1);
         },
         {"mainScreen", "topicScreen", "mixedScreen"},
         "topicScreen"},
        {"test of an exam",
         OpenExam,
         {"mainScreen", "topicScreen", "examScreen", "testScreen"},
         "examScreen"},
        {"random test",
         [](AppHarness& a) {
             a.Tap("buttonTestRandom_HomeScreen");
             a.Advance(0.1);
         },
         {"mainScreen", "testScreen"},
         "mainScreen"},
        {"favorites", OpenFavorites, {"mainScreen", "favoritesScreen"}, "mainScreen"}};
    for (const Journey& journey : journeys) {
        // Runs each journey twice, because the header button and the back key must lead to the
        // same place.
        for (const bool headerButton : {true, false}) {
            SCOPED_TRACE(std::string(journey.name) + (headerButton ? ", header" : ", back key"));
            app.Boot();
            journey.go(app);
            EXPECT_EQ(Stack(), journey.stack);
            if (headerButton) {
                app.Tap("buttonBack");
                app.Advance(0.3);
            } else {
                Back(app);
            }
            // The expected stack is the old one without its top: main, topic, exam becomes main,
            // topic.
            QStringList below = journey.stack;
            below.removeLast();
            EXPECT_EQ(Stack(), below);
            EXPECT_EQ(Visible(app), QStringList({journey.below}));
        }
    }
}

TEST_F(Navigator, GoingBackRebuildsTheScreenBelowWithoutPushingItAgain)
{
    OpenLevelAndTopic(app);
    EXPECT_EQ(app.Text("txtName_Header"), "Topic one");
    Back(app);
    EXPECT_EQ(app.Text("txtName_Header"), "First level");
    EXPECT_TRUE(app.IsActive("buttonBack"));
    // The topic screen shown again is on the stack once.
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    app.Advance(0.1);
    EXPECT_EQ(Stack(), QStringList({"mainScreen", "topicScreen", "examScreen"}));
    Back(app);

    // Only the progression built again on the way back shows the mixed test just taken.
    app.Tap("buttonMixed_TopicScreen");
    app.Advance(0.1);
    // This view is kept and read again after the test. Its rows are fetched anew with Child, so
    // they show the rebuilt list.
    const View mixed = app.Find("wrapButtonMixed");
    EXPECT_FALSE(mixed.Child(0).FindChild("objectScoreItem").IsActive());
    app.Tap(mixed.Child(0).FindChild("btnMixedItem"));
    app.Advance(0.1);
    // The limit of 10 keeps a test that never reaches its result from looping forever; the
    // assertion after the loop reports that case.
    for (int i = 0; i < 10 && !app.IsActive("bodyResultScreen"); ++i) {
        Answer(app);
        Next(app);
    }
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    Back(app);
    EXPECT_EQ(Stack(), QStringList({"mainScreen", "topicScreen", "mixedScreen"}));
    // The row without a score before the test now has one, and the next row has become the one to
    // take.
    EXPECT_TRUE(mixed.Child(0).FindChild("objectScoreItem").IsActive());
    EXPECT_TRUE(mixed.Child(1).FindChild("backgroundDoneMixedItem").IsActive());
    Back(app);
    Back(app);
    EXPECT_EQ(Stack(), QStringList({"mainScreen"}));
    EXPECT_EQ(app.Text("txtName_Header"), "Grammar Practice");
    EXPECT_FALSE(app.IsActive("buttonBack"));
}

TEST_F(Navigator, ShowingTheMainScreenClearsBothSearches)
{
    BookmarkAQuestion(app);
    OpenFavorites(app);
    app.Type("searchInputField_Favorites", "grass");
    Back(app);
    // Read while the favorites screen is hidden: showing the main screen empties the field, not
    // opening the favorites again.
    EXPECT_EQ(app.Text("searchInputField_Favorites"), "");

    OpenLevel(app);
    app.Type("searchInputField", "topic");
    EXPECT_TRUE(app.IsActive("listSearchResult"));
    // A single press goes to the main screen even with search results open, as the result list has
    // no place on the stack.
    Back(app);
    EXPECT_EQ(Visible(app), QStringList({"mainScreen"}));
    EXPECT_EQ(app.Text("searchInputField"), "");
    EXPECT_FALSE(app.IsActive("listSearchResult"));
}

TEST_F(Navigator, LeavingTheFavoriteViewerKeepsTheListAsItWas)
{
    BookmarkAQuestion(app);
    OpenFavorites(app);
    const View rows = app.Find("wrapButtonFavorites");
    ASSERT_EQ(rows.ChildCount(), 1);
    app.Tap(rows.Child(0));
    app.Advance(0.1);
    EXPECT_EQ(Stack(), QStringList({"mainScreen", "favoritesScreen", "viewFavoritesScreen"}));
    EXPECT_EQ(Visible(app), QStringList({"viewFavoritesScreen"}));
    // The question is already a favorite, so this tap removes it.
    app.Tap("buttonBookmark_ViewFavorites");

    Back(app);
    EXPECT_EQ(Stack(), QStringList({"mainScreen", "favoritesScreen"}));
    EXPECT_EQ(Visible(app), QStringList({"favoritesScreen"}));
    // Not read again: the favorite just removed is still listed, marked as removed.
    ASSERT_EQ(app.Find("wrapButtonFavorites").ChildCount(), 1);
    EXPECT_EQ(app.Find("wrapButtonFavorites").Child(0).FindChild("imageButtonBookmark").Picture(),
              "icon:bookmark_border");
}

TEST_F(Navigator, BackOnTheTestScreenAsksOnlyOnceTheTestIsUnderWay)
{
    struct Case
    {
        const char* name;
        std::function<void(AppHarness&)> play;
        bool asks;
    };
    // An ASSERT macro returns from the function it stands in, so a failure here leaves only this
    // lambda and the test body goes on to its own checks.
    const auto toResult = [](AppHarness& a) {
        for (int i = 0; i < 20 && !a.IsActive("bodyResultScreen"); ++i) {
            Answer(a);
            Next(a);
        }
        ASSERT_TRUE(a.IsActive("bodyResultScreen"));
    };
    // The question is asked once something could be lost: after an answer, or past the first
    // question. A finished test has nothing left to lose and closes at once.
    const Case cases[] = {{"first question, no answer", [](AppHarness&) {}, false},
                          {"first question answered", Answer, true},
                          {"second question, no answer",
                           [](AppHarness& a) {
                               Answer(a);
                               Next(a);
                           },
                           true},
                          {"result screen", toResult, false}};
    const QStringList exam = {"mainScreen", "topicScreen", "examScreen"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.Boot();
        OpenExam(app);
        c.play(app);
        Back(app);
        // The same single press either left the test already or opened the question, depending on
        // the case.
        EXPECT_EQ(app.IsActive("confirmPopup"), c.asks);
        if (c.asks) {
            EXPECT_EQ(app.Text("txtConfirmTitle"), "LEAVE THE TEST?");
            EXPECT_EQ(Stack(), exam + QStringList{"testScreen"});
            EXPECT_EQ(Visible(app), QStringList({"testScreen"}));
            // The back key closes the question and stays; yes leaves.
            Back(app);
            EXPECT_FALSE(app.IsActive("confirmPopup"));
            EXPECT_EQ(Visible(app), QStringList({"testScreen"}));
            // The question was closed without leaving, so another press must bring it up again
            // before yes can be tapped.
            Back(app);
            ASSERT_TRUE(app.IsActive("confirmPopup"));
            app.Tap("buttonYes");
            app.Advance(0.1);
            EXPECT_FALSE(app.IsActive("confirmPopup"));
        }
        // Reached on both paths: left by the back key alone, or through yes.
        EXPECT_EQ(Stack(), exam);
        EXPECT_EQ(Visible(app), QStringList({"examScreen"}));
    }
}

TEST_F(Navigator, TheBackKeyClosesEachPopupAloneAndLeavesTheScreen)
{
    struct Case
    {
        const char* popup;
        std::function<void(AppHarness&)> open;
        QString screen;
    };
    const Case cases[] = {
        {"settingPopup", [](AppHarness& a) { a.Tap("buttonSetting"); }, "mainScreen"},
        {"theoryPopup",
         [](AppHarness& a) {
             a.Tap("buttonTheory_HomeScreen");
             a.Advance(0.3);
         },
         "mainScreen"},
        {"favoritesFilterPopup",
         [](AppHarness& a) {
             BookmarkAQuestion(a);
             OpenFavorites(a);
             a.Tap("filterBox");
             a.Advance(0.3);
         },
         "favoritesScreen"},
        // Last: the test it leaves under way is offered again at the next start.
        {"confirmPopup",
         [](AppHarness& a) {
             OpenExam(a);
             Answer(a);
             Back(a);
         },
         "testScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        app.Boot();
        c.open(app);
        // Without this check, a popup that never opened would pass the closing check below.
        ASSERT_TRUE(app.IsActive(c.popup));
        const QStringList stack = Stack();
        Back(app);
        EXPECT_FALSE(app.IsActive(c.popup));
        EXPECT_EQ(Stack(), stack);
        EXPECT_EQ(Visible(app), QStringList({c.screen}));
        // On the main screen a back press with no popup open asks to quit, so this shows that the
        // popup used up the press.
        EXPECT_FALSE(app.App().Loop().QuitRequested());
    }
}

TEST_F(Navigator, HeaderTranslateAndTheoryFollowTheScreen)
{
    // A screen with a question: the header's translate button switches translate mode there.
    const auto toggles = [&](const char* screen) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(app.IsActive("buttonTranslate"));
        app.Tap("buttonTranslate");
        EXPECT_TRUE(app.IsActive("buttonTranslateChoose"));
        EXPECT_TRUE(app.IsActive("buttonTranslateQuestion" + QString(screen)));
        app.Tap("buttonTranslate");
        EXPECT_FALSE(app.IsActive("buttonTranslateChoose"));
        EXPECT_FALSE(app.IsActive("buttonTranslateQuestion" + QString(screen)));
    };
    ASSERT_TRUE(WriteFile(app.DataFile("config.json"),
                          R"({"translateBase": "http://127.0.0.1:9/translate"})"));
    // Booted again because the fixture's first Boot ran before this config was written.
    app.Boot();
    EXPECT_FALSE(app.IsActive("buttonTranslate"));
    app.Tap("buttonTestRandom_HomeScreen");
    app.Advance(0.1);
    toggles("");
    // In a random test the theory button opens the notes of the question on screen, shown only
    // when its topic has notes (here topic one), and offers no other test from inside this one.
    GameController& game = app.App().Game();
    const auto topicOfQuestion = [&] {
        return game.myListExercise[game.currentExerciseIndex].topicId;
    };
    const int topicOne = game.myListAllTopic.first().topicId;
    // The draw is random, so the number of questions to pass before one of topic one comes up
    // varies. Each one passed must hide the theory button.
    while (topicOfQuestion() != topicOne) {
        EXPECT_FALSE(app.IsActive("buttonTheory"));
        app.Tap(app.Find("wrapButtonChoices_TestScreen").Child(0));
        app.Tap("buttonNext");
        app.Advance(0.3);
        // Stops the test if the questions run out, before the lookup above is made again without a
        // question on screen.
        ASSERT_TRUE(app.IsActive("bodyTestScreen"));
    }
    ASSERT_TRUE(app.IsActive("buttonTheory"));
    app.Tap("buttonTheory");
    app.Advance(0.3);
    EXPECT_FALSE(app.IsActive("theoryPopup"));
    ASSERT_TRUE(app.App().Browser().IsOpen());
    EXPECT_EQ(app.Text("txtTitle_InAppBrowser"), "Topic one");
    EXPECT_FALSE(app.IsActive("buttonAction_InAppBrowser"));
    // The first press closes the notes, the second is for the test screen.
    Back(app);
    Back(app);
    // If the first question drawn was of topic one, nothing was answered and the test is already
    // closed. If others were passed first, the leave question is open and needs a yes.
    if (app.IsActive("confirmPopup"))
        app.Tap("buttonYes");

    BookmarkAQuestion(app);
    OpenFavorites(app);
    app.Tap(app.Find("wrapButtonFavorites").Child(0));
    app.Advance(0.1);
    toggles("_ViewFavorites");
}

TEST_F(Navigator, QuitsOnTheMainScreenOnlyWithNoPopupOpen)
{
    OpenLevel(app);
    Back(app);
    // The press that returns to the main screen must not also quit; only the next one does.
    EXPECT_FALSE(app.App().Loop().QuitRequested());
    Back(app);
    EXPECT_TRUE(app.App().Loop().QuitRequested());
}

// Popups the learner opened and an update question arriving on its own over them: one press
// closes one, in the navigator's order, whatever opened last.
TEST(NavigatorBackKey, ClosesOnePopupPerPressInItsOrderThenQuits)
{
    // Declared before the harnesses so that it outlives them, and serves the feed for both cases.
    LoopbackServer server;
    server.server.Get("/feed.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            R"({"update": {"status": "on", "version": "2.0.0", "timeStartToShow": "1"},
                "ads": {"status": "off", "timePerAd": 5, "timeStartToShow": 0, "ad": []}})",
            "application/json");
    });
    server.Start();
    // The expected closing order is the table's point: in the theory case the update question
    // appears last, yet the page closes before it and the theory list after it.
    struct Case
    {
        const char* name;
        std::function<void(AppHarness&)> open;
        QStringList closedInTurn;
    };
    const Case cases[] = {{"settings", [](AppHarness& a) { a.Tap("buttonSetting"); },
                           QStringList{"settingPopup", "confirmPopup"}},
                          {"theory page",
                           [](AppHarness& a) {
                               a.Tap("buttonTheory_HomeScreen");
                               a.Advance(0.3);
                               a.Tap(a.Find("wrapButtonTheory").Child(1));
                           },
                           QStringList{"inAppBrowser", "confirmPopup", "theoryPopup"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A harness for each case, with its config written before the first Boot so that the feed
        // address is known from the start.
        AppHarness app;
        ASSERT_TRUE(WriteFile(
            app.DataFile("config.json"),
            QStringLiteral(R"({"feedUrl": "%1"})").arg(server.Url("/feed.json")).toUtf8()));
        app.Boot();
        ASSERT_TRUE(
            app.AwaitReal([] { return !PopupServices::popupServices->jsonResult.isEmpty(); }, 5.0));
        c.open(app);
        // The popups were opened first, and only now does time advance until the update question
        // arrives over them.
        ASSERT_TRUE(app.AdvanceUntil([&] { return app.IsActive("confirmPopup"); }, 3.0));
        for (const QString& popup : c.closedInTurn)
            ASSERT_TRUE(app.IsActive(popup)) << popup.toStdString();
        for (int i = 0; i < c.closedInTurn.size(); ++i) {
            Back(app);
            for (int j = 0; j < c.closedInTurn.size(); ++j)
                EXPECT_EQ(app.IsActive(c.closedInTurn[j]), j > i)
                    << "press " << i + 1 << ", " << c.closedInTurn[j].toStdString();
            EXPECT_FALSE(app.App().Loop().QuitRequested());
        }
        // No yes was given: the store page was not opened.
        EXPECT_TRUE(app.Launcher().opened.isEmpty());
        // With no popup left on the main screen, one more press asks to quit.
        Back(app);
        EXPECT_TRUE(app.App().Loop().QuitRequested());
    }
}
