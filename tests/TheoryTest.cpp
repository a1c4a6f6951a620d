/*
 * Opens the theory popup from home and checks its list, its search, the page of a topic's notes
 * and the test that can be started from that page. Courses are built from text inside the tests,
 * so the expected rows follow directly from the topics written here. The Theory fixture begins
 * each of its tests with the popup open, while the TheoryPage tests boot courses of their own.
 * Those cover which pictures a page loads and where the learner stands after starting a test from
 * it.
 */
#include "AppHarness.h"
#include "LoopbackServer.h"
#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "platform/InAppBrowser.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Makes a plain grey picture of the given size. The tests tell pictures apart by height, so the
// colour does not matter.
std::string Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Builds the course text of one topic with a single exam. Without theory the whole section is left
// out, which is what keeps the topic off the theory list.
QString Topic(const QString& name, bool theory)
{
    return "topic: " + name + "\n" +
           (theory ? "theory:\n<h3>" + name + "</h3>\n<p>Notes of " + name + ".</p>\nend theory\n"
                   : QString()) +
           "exam:\nquestion: Q\nA: a\nB: b\nanswer: A\n";
}

// Boots a course of three levels, in which T2 and T5 have no notes, and opens the theory popup
// before each test.
class Theory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.Boot();
        app.Tap("buttonTheory_HomeScreen");
        // Lets the popup finish opening, so the tests see its final position and backdrop.
        app.Advance(0.3);
    }
    // Turns the rows of a list into text: a level's header becomes "# L1" and a topic becomes its
    // number and name, as in "1 T1". A row counts as a header when it has a view for the category
    // name.
    QStringList Entries(const char* list)
    {
        return app.Rows(list, [](const View& row) {
            if (View header = row.FindChild("txtCategoryName"))
                return "# " + header.Text();
            return row.FindChild("txtButtonTheoryNumb").Text() + " " +
                   row.FindChild("txtButtonTheoryName").Text();
        });
    }

    AppHarness app{FixtureCourse::FromText(
        {{"01.level", "level: L1\n" + Topic("T1", true) + Topic("T2", false) + Topic("T3", true)},
         {"02.level", "level: L2\n" + Topic("T4", true)},
         {"03.level", "level: L3\n" + Topic("T5", false)}})};
};
} // namespace

TEST_F(Theory, ThePanelListsTheoryTopicsUnderEveryLevel)
{
    EXPECT_TRUE(app.App().Game().theoryPopupShowStatus);
    EXPECT_FLOAT_EQ(app.Find("WrapTheoryContent").X(), 0.0f);
    EXPECT_NEAR(app.Find("backgroundTransfarent_TheoryPopup").Color().a, 180.0f / 255.0f, 0.003f);
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    // Numbers run on across levels, so T4 is 3 and not 1. L3 keeps its header although none of its
    // topics has notes.
    EXPECT_EQ(Entries("wrapButtonTheory"),
              QStringList({"# L1", "1 T1", "2 T3", "# L2", "3 T4", "# L3"}));

    app.Tap("buttonClose_TheoryPopup");
    // After 0.1 seconds the popup is still closing and counts as shown; 0.3 seconds in all are
    // enough to finish.
    app.Advance(0.1);
    EXPECT_TRUE(app.App().Game().theoryPopupShowStatus);
    app.Advance(0.2);
    EXPECT_FALSE(app.App().Game().theoryPopupShowStatus);
    EXPECT_FALSE(app.IsActive("theoryPopup"));
}

TEST_F(Theory, SearchingShowsOnlyMatchingTheoryTopics)
{
    app.Type("searchInputField_TheoryPopup", " T4 ");
    EXPECT_TRUE(app.IsActive("listSearchResult_TheoryPopup"));
    // Spaces around the text and its case do not matter, and the numbers start again at 1 within
    // the results.
    EXPECT_EQ(Entries("wrapButtonTheorySearch"), QStringList({"# L2", "1 T4"}));
    EXPECT_EQ(app.Text("textSearchResults_TheoryPopup"), "1 result for <b>t4</b>");
    // The course has a topic T2, but without notes, so it must not be found here.
    app.Type("searchInputField_TheoryPopup", "t2");
    const QString none = "No results for <b>t2</b>" + QStringLiteral("<br>") +
                         LanguageController::Text("noSearchResultsHint");
    EXPECT_EQ(app.Text("textSearchResults_TheoryPopup"), none);
    // Blank text counts as no search and hides the results, while the line of text keeps what the
    // last search wrote.
    app.Type("searchInputField_TheoryPopup", "   ");
    EXPECT_FALSE(app.IsActive("listSearchResult_TheoryPopup"));
    EXPECT_EQ(app.Text("textSearchResults_TheoryPopup"), none);

    // Closed with results shown, the panel opens again on the whole list and an empty field.
    app.Type("searchInputField_TheoryPopup", "t");
    app.PressBack();
    app.Advance(0.3);
    app.Tap("buttonTheory_HomeScreen");
    app.Advance(0.3);
    EXPECT_EQ(app.Text("searchInputField_TheoryPopup"), "");
    EXPECT_FALSE(app.IsActive("listSearchResult_TheoryPopup"));
}

TEST_F(Theory, ATopicsPageIsItsNotesInTheFrame)
{
    // Headers count as rows: L1 is child 0, T1 is child 1 and T3 is child 2.
    app.Tap(app.Find("wrapButtonTheory").Child(2));
    InAppBrowser& browser = app.App().Browser();
    ASSERT_TRUE(browser.IsOpen());
    const QString page = app.Text("txtPage_InAppBrowser");
    EXPECT_TRUE(page.contains("<h3>T3</h3>"));
    EXPECT_FALSE(page.contains("T1"));
    EXPECT_EQ(app.Text("txtClose_InAppBrowser"), "Close");
    // The topic's name heads the page.
    EXPECT_EQ(app.Text("txtTitle_InAppBrowser"), "T3");
    // The back key closes the page first, and only the page.
    app.PressBack();
    app.Frames(1);
    EXPECT_FALSE(browser.IsOpen());
    EXPECT_TRUE(app.App().Game().theoryPopupShowStatus);
}

// The notes refer to a picture on a server, one in a file and one carried as data. The first two
// are 900 high and the third 300, so the page's height shows which were laid out.
TEST(TheoryPage, ShowsOnlyPicturesCarriedInTheNotes)
{
    LoopbackServer server;
    server.server.Get("/remote.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Png(20, 900), "image/png");
    });
    // The server is started before its address is written into the notes.
    server.Start();
    QTemporaryDir outside;
    ASSERT_TRUE(
        WriteFile(outside.filePath("outside.png"), QByteArray::fromStdString(Png(20, 900))));
    const QString theory = "<p>Remote</p><img src=\"" + server.Url("/remote.png") + "\">\n" +
                           "<p>Outside</p><img src=\"" +
                           QUrl::fromLocalFile(outside.filePath("outside.png")).toString() +
                           "\">\n<p>Carried</p><img src=\"data:image/png;base64," +
                           QString::fromLatin1(QByteArray::fromStdString(Png(20, 300)).toBase64()) +
                           "\">\n";
    AppHarness app(FixtureCourse::FromText(
        {{"01.level", "level: L\ntopic: T\ntheory:\n" + theory +
                          "end theory\nexam:\nquestion: Q\nA: a\nB: b\nanswer: A\n"}}));
    app.Boot();
    app.Tap("buttonTheory_HomeScreen");
    app.Advance(0.3);
    app.Tap(app.Find("wrapButtonTheory").Child(1));
    ASSERT_TRUE(app.App().Browser().IsOpen());
    // Waits up to one second of real time for a request and expects none, so a passing run spends
    // the whole second here.
    EXPECT_FALSE(app.AwaitReal([&] { return server.Hits("/remote.png") > 0; }, 1.0));
    // The carried picture, 300 high, is laid out; neither picture of 900 is.
    app.Frames(5);
    const float height = app.Find("txtPage_InAppBrowser").Height();
    // At least 300 means that the carried picture is there; less than 900 rules out both others.
    EXPECT_GE(height, 300.0f);
    EXPECT_LT(height, 900.0f);
}

// Starts the topic's test from its notes twice, once from a result and once from home, and expects
// the same question and the same stack of screens both times.
TEST(TheoryPage, EndsWithATestOnItsTopicThatStartsWhereTheLearnerIs)
{
    AppHarness app(FixtureCourse::FromText(
        {{"01.level", "level: L\ntopic: T\ntheory:\n<p>Notes of T.</p>\nend theory\n"
                      "exam:\nquestion: Q1\nA: a\nB: b\nanswer: A\n"
                      "exam:\nquestion: Q2\nA: a\nB: b\nanswer: A\n"}}));
    app.Boot();
    // Returns a copy of the stack as it is at the moment of the call.
    const auto stack = [] { return UIScreenController::uIScreenController->stack_ScreensShowing; };
    // Needs the page of notes to be open. A failed assertion inside ends this function but not the
    // test around it.
    const auto startTest = [&] {
        ASSERT_TRUE(app.App().Browser().IsOpen());
        ASSERT_TRUE(app.Find("buttonAction_InAppBrowser").IsShownOnScreen());
        EXPECT_EQ(app.Text("txtAction_InAppBrowser"), "Start a test on this topic");
        app.Tap("buttonAction_InAppBrowser");
        app.Advance(0.4);
        EXPECT_FALSE(app.App().Browser().IsOpen());
        EXPECT_FALSE(app.IsActive("theoryPopup"));
        // The first exam is passed, so the test is the next one, reached as from the list.
        EXPECT_EQ(app.Text("TextQuestion"), "Q2");
        EXPECT_EQ(stack(), QStringList({"mainScreen", "examScreen", "testScreen"}));
    };
    PracticeFixtures::OpenTopic(app, 1);
    app.Tap(PracticeFixtures::ExamRow(app, 0));
    app.Advance(0.3);
    // The first choice is the right answer to Q1, the only question of the first exam, so that
    // exam is passed and the next test is Q2.
    PracticeFixtures::Answer(app, 0);
    PracticeFixtures::Next(app);
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));

    // From the result, the book opens the topic's notes.
    app.Tap("buttonTheory_Result");
    EXPECT_EQ(app.Text("txtTitle_InAppBrowser"), "T");
    startTest();
    // Going back leads through the exam list to home, not to the result or the notes the test was
    // started from. It also leaves the app at home for the second route.
    for (const char* below : {"examScreen", "mainScreen"}) {
        app.PressBack();
        app.Advance(0.3);
        EXPECT_TRUE(app.IsActive(below));
    }

    // From home, through the list of notes.
    app.Tap("buttonTheory_HomeScreen");
    app.Advance(0.3);
    app.Tap(app.Find("wrapButtonTheory").Child(1));
    // Q2 was opened but not answered the first time, so it is still the next test.
    startTest();
}
