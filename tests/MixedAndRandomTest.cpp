/*
 * Plays mixed, random and topic tests through the running app, then checks what the screens show,
 * what the game state holds and what was stored in UserDB.db. A test builds its course first, then
 * an AppHarness on it, and calls Boot before it taps a view. Stored results are the link between
 * the steps: a finished mixed test adds a row to the user database, and the progression list works
 * out its taken, next and locked rows from such rows. The two failure tests damage the course
 * database before the harness exists, so the app meets the bad questions from its first read.
 */
#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "language/LanguageController.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/UIScreenController.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// Counts through a second connection to the file the app writes, so only committed rows are seen.
// The table name is joined into the SQL because SQLite can't bind a table name as a parameter;
// pass plain literals.
int UserRows(AppHarness& app, const char* table)
{
    DataService user(app.App().Files(), "UserDB.db");
    SQLite::Database db(user.Path().toStdString());
    return db.execAndGet(std::string("select count(*) from ") + table).getInt();
}

void BreakEveryQuestion(const FixtureCourse& course)
{
    // SQLiteCpp opens a database read-only by default, so the update needs the read-write flag.
    SQLite::Database db(course.DatabasePath().toStdString(), SQLite::OPEN_READWRITE);
    db.exec("update Table_Exercise set ExerciseQuestion = 'bad'");
}

std::shared_ptr<FixtureCourse> MixedCourse()
{
    // Thirty exercises in mixed tests of one: a level with thirty mixed tests.
    return FixtureCourse::FromText(
        {{"01.level",
          "level: Level\nmixed: Mixed\nmixed-size: 1\ntopic: T\nexam:\n" + Exercises(30)}});
}
} // namespace

TEST(MixedTests, TheProgressionShowsTakenNextAndLockedRows)
{
    // Expected list for a number of tests already taken. Rows reach twenty past the taken ones, up
    // to the thirty the course has: 0 gives 20, 8 gives 28, and 27 gives 30 instead of 47.
    struct Case
    {
        int taken, rows;
        float height, scroll;
    };
    // The heights are 10, 18 and 30 times 225. For 8 taken tests the scroll position is 1 - 8/18,
    // about 0.56, where 1 is the top of the list.
    for (const Case c : {Case{0, 20, 2250, 1.0f}, Case{8, 28, 4050, 1.0f - 8.0f / 18.0f},
                         Case{27, 30, 6750, 1.0f - 30.0f / 37.0f}}) {
        AppHarness app(MixedCourse());
        app.Boot();
        {
            // The rows go in after Boot but before the mixed list opens, so the list is built from
            // them. The block closes this DataService before the app goes on.
            DataService user(app.App().Files(), "UserDB.db");
            for (int id = 1; id <= c.taken; ++id)
                user.InsertMixed_UserDB(id, 1, id % 2, 1);
        }
        OpenMixed(app);
        ASSERT_TRUE(app.IsActive("mixedScreen"));
        EXPECT_EQ(app.Text("txtName_Header"), "Mixed test: Level");
        const View list = app.Find("wrapButtonMixed");
        ASSERT_EQ(list.ChildCount(), c.rows) << c.taken;
        EXPECT_FLOAT_EQ(list.Height(), c.height);
        EXPECT_FLOAT_EQ(app.Find("ListScrollView_MixedScreen").NormalizedVertical(), c.scroll);
        EXPECT_EQ(app.App().Game().currentMixedNumber, c.taken);
        for (int i = 0; i < c.rows; ++i) {
            const View row = list.Child(i);
            // Rows count from 0, so with 8 taken the rows 0 to 7 show a score, row 8 is marked as
            // next, and rows 9 and up can't be tapped.
            EXPECT_EQ(row.FindChild("objectScoreItem").IsActive(), i < c.taken) << i;
            EXPECT_EQ(row.FindChild("backgroundDoneMixedItem").IsActive(), i == c.taken) << i;
            EXPECT_EQ(row.FindChild("btnMixedItem").IsInteractable(), i <= c.taken) << i;
        }
        if (c.taken < c.rows) {
            EXPECT_EQ(list.Child(c.taken).FindChild("backgroundWhiteMixedItem").Color(),
                      Palette::Current().accent);
        }
        // The last mixed test counts its real exercises; the line before it ends there.
        if (c.rows == 30) {
            EXPECT_EQ(list.Child(29).FindChild("txtButtonMixedCount").Text(), "1 question");
            EXPECT_FALSE(list.Child(28).FindChild("imageLine").IsActive());
        }
    }
}

TEST(MixedTests, PassMarkScalesToTheTestLength)
{
    // Levels of mixed tests of 20, of 7 and of 1 question.
    const auto level = [](int size, int exercises) {
        return QStringLiteral("level: L%1\nmixed: Mixed\nmixed-size: %1\ntopic: T\nexam:\n")
                   .arg(size) +
               Exercises(exercises);
    };
    AppHarness app(FixtureCourse::FromText(
        {{"1.level", level(20, 40)}, {"2.level", level(7, 14)}, {"3.level", level(1, 1)}}));
    app.Boot();
    struct Case
    {
        int level, test, count, score;
        bool green;
        QString percent;
    };
    // The pairs sit on both sides of the mark: 14 of 20 (70%) passes and 13 (65%) doesn't; 5 of 7
    // (71%) passes and 4 (57%) doesn't. Order matters, because the second test of a level is
    // locked until the first has been taken.
    for (const Case& c : {Case{0, 0, 20, 14, true, "70%"}, Case{0, 1, 20, 13, false, "65%"},
                          Case{1, 0, 7, 5, true, "71%"}, Case{1, 1, 7, 4, false, "57%"},
                          Case{2, 0, 1, 1, true, "100%"}}) {
        app.Tap(app.Find("wrapButtonLevel").Child(c.level));
        app.Advance(0.1);
        app.Tap("buttonMixed_TopicScreen");
        app.Advance(0.1);
        app.Tap(app.Find("wrapButtonMixed").Child(c.test).FindChild("btnMixedItem"));
        app.Advance(0.1);
        // Stops here if the length is wrong, since the loop below answers exactly this many
        // questions.
        ASSERT_EQ(app.App().Game().tempCountExercise, c.count);
        for (int i = 0; i < c.count; ++i) {
            // The first choice is the right one, so the first questions up to the wanted score are
            // answered correctly and the rest wrongly.
            Answer(app, i < c.score ? 0 : 1);
            Next(app);
        }
        // Back on the progression, the test's row shows its score in the colour of the mark.
        app.PressBack();
        app.Advance(0.2);
        const View row = app.Find("wrapButtonMixed").Child(c.test);
        EXPECT_EQ(row.FindChild("imageIconMixed").Color(),
                  c.green ? Palette::Current().accent : Palette::Current().warningStrong)
            << c.score << "/" << c.count;
        EXPECT_EQ(row.FindChild("imageLine").Color(), row.FindChild("imageIconMixed").Color());
        EXPECT_EQ(row.FindChild("txtButtonMixedScore").Text(), c.percent);
        // Two more steps back, over the topic screen to the main screen, where the next case taps
        // its level.
        for (int i = 0; i < 2; ++i) {
            app.PressBack();
            app.Advance(0.2);
        }
    }
}

TEST(MixedTests, TakingTheNextMixedTestStoresItAndUnlocksTheFollowingOne)
{
    AppHarness app(MixedCourse());
    app.Boot();
    OpenMixed(app);
    app.Tap(app.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
    EXPECT_EQ(app.Text("txtName_Header"), "Test 1");
    Answer(app, 0);
    Next(app);
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    EXPECT_EQ(UserRows(app, "Table_Mixed_UserDB"), 1);
    // The result's next button starts the next mixed test on the same screen.
    ASSERT_TRUE(app.IsActive("buttonNextExam"));
    ScrollResultsToEnd(app);
    app.Tap("buttonNextExam");
    app.Advance(0.1);
    EXPECT_EQ(app.Text("txtName_Header"), "Test 2");
    // One stored test moves the progression to index 1, which the header shows as "Test 2".
    EXPECT_EQ(app.App().Game().currentMixedNumber, 1);
    EXPECT_TRUE(
        app.Find("wrapButtonMixed").Child(1).FindChild("backgroundDoneMixedItem").IsActive());

    // Opening the mixed list again for the same level keeps it without the loading popup.
    // At its first question, unanswered, back leaves the test without asking.
    app.PressBack();
    app.Advance(0.1);
    EXPECT_TRUE(app.IsActive("mixedScreen"));
    app.PressBack();
    app.Frames(1);
    app.Tap("buttonMixed_TopicScreen");
    // Checked straight after the tap, with no time advanced, so that a loading popup would not
    // have had time to close.
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_TRUE(app.IsActive("mixedScreen"));
}

TEST(RandomTests, DrawDistinctExercisesStoreNothingAndShrinkToTheCourse)
{
    // One question has no requirement: a topic test would give it the default one.
    AppHarness app(FixtureCourse::FromText(
        {{"01.level", "level: L\ntopic: T\nexam:\n" + Exercises(5) +
                          "question: Bare\nA: right\nB: wrong\nanswer: A\nexam:\n" +
                          Exercises(25, "Long")}}));
    app.Boot();
    GameController& game = app.App().Game();
    // An exam chosen and left before the random test must keep its row untouched.
    OpenTopic(app, 1);
    // Opens an exam without answering; the three steps back leave the test, the exam list and the
    // topic screen.
    app.Tap(ExamRow(app, 0));
    for (int i = 0; i < 3; ++i) {
        app.PressBack();
        app.Advance(0.1);
    }
    // Asks for more than the course has: 5 + 1 + 25 = 31 exercises, so the test shrinks from 40 to
    // 31.
    game.countExercisesRandomTest = 40;
    app.Tap("buttonTestRandom_HomeScreen");
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_EQ(app.Text("txtName_Header"), "Random test");
    EXPECT_EQ(game.tempCountExercise, 31);
    // A set drops duplicates, so a size of 31 proves that no exercise was drawn twice.
    EXPECT_EQ(QSet<int>(game.listRandomExerciseID.begin(), game.listRandomExerciseID.end()).size(),
              31);
    const int count = game.tempCountExercise;
    // A random question without requirement shows none; the others show theirs.
    bool sawBare = false;
    for (int i = 0; i < count; ++i) {
        const QString question = app.Text("TextQuestion");
        const bool bare = question == "Bare";
        sawBare = sawBare || bare;
        const QString requirement =
            app.IsActive("BoxTextRequirement") ? app.Text("TextRequirement") : "none";
        EXPECT_EQ(requirement, bare ? "none" : "Pick the right one.") << question.toStdString();
        Answer(app, 0);
        Next(app);
    }
    // With all 31 exercises drawn, the bare one must have come up; otherwise its branch above was
    // never tested.
    EXPECT_TRUE(sawBare);
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    EXPECT_EQ(UserRows(app, "Table_Exam_UserDB"), 0);
    EXPECT_EQ(UserRows(app, "Table_Mixed_UserDB"), 0);
    // Every question has its row, more than the list ever prepared.
    const View results = app.Find("wrapTestResultContent");
    int shown = 0;
    // Counts only active children, because the list may also hold hidden rows.
    for (int i = 0; i < results.ChildCount(); ++i)
        shown += results.Child(i).IsActive();
    EXPECT_EQ(shown, 31);
}

TEST(RandomTests, RowsThatNeverReadEndWithANoticeOnTheHomeScreen)
{
    auto course = FixtureCourse::FromFixture("basic");
    // Must run before the harness is made, so that the app never loads a readable question.
    BreakEveryQuestion(*course);
    AppHarness app(course);
    app.Boot();
    app.Tap("buttonTestRandom_HomeScreen");
    EXPECT_TRUE(app.IsActive("mainScreen"));
    EXPECT_FALSE(app.IsActive("testScreen"));
    EXPECT_TRUE(app.IsActive("alertPopup"));
    EXPECT_EQ(app.Text("txtAlertPopup"),
              LanguageController::languageController->GetText("testRandomError"));
    // Exactly five log entries: loading gives up after a fixed number of failures instead of going
    // on without end.
    EXPECT_EQ(app.LogCount("Error, Reload"), 5);
}

TEST(TopicTests, AnExamThatCannotBeReadStaysOnTheListWithANotice)
{
    auto course = FixtureCourse::FromFixture("basic");
    BreakEveryQuestion(*course);
    AppHarness app(course);
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Frames(2);
    EXPECT_TRUE(app.IsActive("examScreen"));
    EXPECT_FALSE(app.IsActive("testScreen"));
    // Checks the navigator's own stack as well as the visible screen, since a test screen left on
    // it would upset the next back press.
    EXPECT_EQ(UIScreenController::uIScreenController->TopScreen(), "examScreen");
    EXPECT_TRUE(app.IsActive("alertPopup"));
    EXPECT_FALSE(TestScreen::testScreen->bodyTestScreenStatus);
    EXPECT_EQ(UserRows(app, "Table_Exam_UserDB"), 0);
    // The list is as it was: its rows still there.
    EXPECT_EQ(app.Find("wrapButtonExam").ChildCount(), 2);
}
