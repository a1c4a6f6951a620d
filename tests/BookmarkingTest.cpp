/*
 * Follows a bookmark from the tap to the row in UserDB.db and back to the screens that show it.
 * Favorites are made on the test screen, on the result screen, by adding a removed one again, and
 * from a search hit; each time the stored columns are read through a separate DataService. The
 * tests with skipped options then boot again and open the viewer, because the stored answer has to
 * lead to the right row there too. The ways of storing differ in one point the tests pin down: a
 * missing option is either null or an empty text.
 */
#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "favorites/FavoritesList.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
class Bookmarking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is set before anything is bookmarked, so the time stamp is known: 9:05 on 3
        // March 2024 is stored as "09:05 - 03/03/2024".
        app.Device().now = QDateTime(QDate(2024, 3, 3), QTime(9, 5));
        app.Boot();
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
    }
    std::optional<Table_Favorite_UserDB> Stored(int exerciseID)
    {
        // Reads the file over its own connection; an empty optional means that the exercise is not
        // a favorite.
        DataService user(app.App().Files(), "UserDB.db");
        return user.GetDataFavoriteByExerciseID_UserDB(exerciseID);
    }
    GameController& Game() { return app.App().Game(); }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
} // namespace

TEST_F(Bookmarking, TheTestScreenToggleStoresASnapshotAndRemovesIt)
{
    app.Tap("buttonBookmark_TestScreen");
    const auto row = Stored(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ExerciseQuestion, "E1 1");
    EXPECT_EQ(row->ExerciseOption1, "right");
    EXPECT_EQ(row->ExerciseOption2, "wrong");
    // The exercise has only two options, and the test screen stores the other two columns as null.
    EXPECT_TRUE(row->ExerciseOption3.isNull());
    EXPECT_TRUE(row->ExerciseOption4.isNull());
    EXPECT_EQ(row->ExerciseAnswer, 1);
    EXPECT_TRUE(row->ExerciseStatus);
    EXPECT_EQ(row->ExamID, 1);
    EXPECT_EQ(row->TopicName, "Counts");
    EXPECT_EQ(row->LevelName, "Level");
    EXPECT_EQ(row->ExamName, "Exam 1");
    EXPECT_EQ(row->ExercisePath, "Exam 1/Counts/Level");
    EXPECT_EQ(row->ExerciseDate, "09:05 - 03/03/2024");
    EXPECT_EQ(app.Text("txtAlertPopup"), "Added to favorites");
    EXPECT_EQ(app.Find("buttonBookmarkIcon_TestScreen").Picture(), "icon:bookmark");
    EXPECT_TRUE(Game().myListExercise[0].bookmarked);

    // Adding may have set the flag already; cleared here, it shows that removing sets it too.
    app.App().Favorites().needsReload = false;
    app.Tap("buttonBookmark_TestScreen");
    EXPECT_FALSE(Stored(1));
    EXPECT_EQ(app.Text("txtAlertPopup"), "Removed from favorites");
    EXPECT_EQ(app.Find("buttonBookmarkIcon_TestScreen").Picture(), "icon:bookmark_border");
    EXPECT_FALSE(Game().myListExercise[0].bookmarked);
    EXPECT_TRUE(app.App().Favorites().needsReload);
}

TEST_F(Bookmarking, TheResultScreenToggleUsesEmptyTextsForMissingOptions)
{
    app.Tap("buttonBookmark_TestScreen");
    // Ten answers finish the exam and bring up the results, one item for each exercise in order.
    for (int i = 0; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }
    const View first = app.Find("wrapTestResultContent").Child(0);
    // The bookmark made during the test shows in the results, so the tap below removes it instead
    // of adding one.
    EXPECT_EQ(first.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark");
    app.Tap(first.FindChild("buttonBookmark"));
    EXPECT_FALSE(Stored(1));
    EXPECT_EQ(first.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark_border");

    const View second = app.Find("wrapTestResultContent").Child(1);
    app.Tap(second.FindChild("buttonBookmark"));
    const auto row = Stored(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ExerciseOption3, "");
    // A null QString also compares equal to "", so only isNull tells an empty text from a missing
    // one.
    EXPECT_FALSE(row->ExerciseOption3.isNull());
    EXPECT_EQ(second.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark");
    // Each item keeps its own icon: adding the second exercise must not repaint the first.
    EXPECT_EQ(first.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark_border");
}

TEST_F(Bookmarking, ReAddingReadsTheContentAgainWithANewTimeStamp)
{
    // Earlier than the time of SetUp, so the stamp must come from the moment of the insert. Day 25
    // also settles that the day stands before the month, which 03/03 leaves open.
    app.Device().now = QDateTime(QDate(2023, 12, 25), QTime(21, 40));
    // With ten exercises to an exam, number 11 is the first one of the second exam.
    Game().InsertFavorite_Favoritescreen(11, 0);
    const auto row = Stored(11);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ExerciseQuestion, "E2 1");
    EXPECT_EQ(row->ExamName, "Exam 2");
    EXPECT_EQ(row->ExercisePath, "Exam 2/Counts/Level");
    EXPECT_EQ(row->MixedName, "Mixed test 2");
    EXPECT_EQ(row->ExerciseDate, "21:40 - 25/12/2023");
    EXPECT_TRUE(row->ExerciseOption3.isNull());
    EXPECT_EQ(row->ExerciseExplanation, "Because A is right.");
    // Bookmarked once: a second insert is refused and changes nothing.
    EXPECT_THROW(Game().InsertFavorite_Favoritescreen(11, 0), std::exception);
    // An ID the course does not have is passed over: no exception, unlike the duplicate above, and
    // no row.
    Game().InsertFavorite_Favoritescreen(999, 0);
    EXPECT_FALSE(Stored(999));
}

namespace {
// Options that skip a column: the stored answer names a column, not a place on screen.
QString SkippedColumns()
{
    // In the first exercise the answer D is column 4 but the third row on screen; in the second, C
    // is column 3 but the second row. Code that mixes up column and place gets at least one of
    // them wrong.
    return QStringLiteral(
        "level: Level\ndescription: d\nmixed: Mixed\nmixed-size: 2\ntopic: Columns\nexam:\n"
        "question: No C\nA: first\nB: second\nD: right\nanswer: D\n"
        "question: Only B and C\nB: wrong\nC: right\nanswer: C\n");
}

// The ways a favorite's row gets written. Both ReAdd ways start with a bookmark from the test
// screen, which is then removed and added again.
enum class Made
{
    TestScreen,
    ResultScreen,
    ListReAdd,
    ViewerReAdd
};

void OpenFavorites(AppHarness& app)
{
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.1);
}

void OpenFirstFavorite(AppHarness& app)
{
    OpenFavorites(app);
    app.Tap(app.Find("wrapButtonFavorites").Child(0));
    app.Advance(0.1);
}

// Bookmarks exercise `number` of the only exam as `made` says, from the home screen.
void Bookmark(AppHarness& app, Made made, int number)
{
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    if (made == Made::ResultScreen) {
        // The exam has two exercises, so two answers lead to the results. Whether they are right
        // plays no part here.
        for (int i = 0; i < 2; ++i) {
            Answer(app, 0);
            Next(app);
        }
        app.Tap(app.Find("wrapTestResultContent").Child(number).FindChild("buttonBookmark"));
        return;
    }
    // The number counts from 0: the first exercise is already open, and the second comes up after
    // one answer.
    for (int i = 0; i < number; ++i) {
        Answer(app, 0);
        Next(app);
    }
    app.Tap("buttonBookmark_TestScreen");
    if (made == Made::TestScreen)
        return;
    // Removed and bookmarked again, which reads the exercise from the course anew.
    app.Boot();
    if (made == Made::ListReAdd) {
        OpenFavorites(app);
        // The first tap removes and the second adds. The entry stays in the list in between, so
        // Child(0) is the same favorite both times.
        for (int i = 0; i < 2; ++i)
            app.Tap(app.Find("wrapButtonFavorites").Child(0).FindChild("buttonBookmark"));
    } else {
        OpenFirstFavorite(app);
        for (int i = 0; i < 2; ++i)
            app.Tap("buttonBookmark_ViewFavorites");
    }
}

// The viewer's option rows that are shown, as "letter text", and the row marked right.
struct Shown
{
    QStringList rows;
    QString marked;
};

// Reads what the viewer displays, not what the app stores. With no row in the accent color, marked
// stays empty and fails the comparison with the expected row.
Shown ViewerRows(AppHarness& app)
{
    Shown shown;
    const View rows = app.Find("wrapButtonChoices_ViewFavorites");
    for (int i = 0; i < rows.ChildCount(); ++i) {
        const View row = rows.Child(i);
        const QString line = row.FindChild("iconTrueFalse_Text").Text() + " " +
                             row.FindChild("txtButtonChoiceName").Text();
        if (row.IsActive())
            shown.rows << line;
        // The mark is looked for on hidden rows as well. One found there gives a text such as
        // "hidden row 2", which matches no expected answer, so a mark the learner cannot see does
        // not pass.
        if (row.FindChild("buttonChoiceText_Object").Color() == Palette::Current().accent)
            shown.marked = row.IsActive() ? line : "hidden row " + QString::number(i);
    }
    return shown;
}
} // namespace

TEST(BookmarkingSkippedColumns, TheViewerMarksTheRightOptionHoweverTheFavoriteWasMade)
{
    const auto course = FixtureCourse::FromText({{"01.level", SkippedColumns()}});
    struct Case
    {
        int number;
        QStringList columns; // as stored, "-" for a column the exercise does not have
        QStringList rows;
        QString marked;
    };
    const Case cases[] = {
        {0, {"first", "second", "-", "right"}, {"A first", "B second", "D right"}, "D right"},
        {1, {"-", "wrong", "right", "-"}, {"B wrong", "C right"}, "C right"}};
    struct Way
    {
        Made made;
        const char* how;
        bool missingIsNull; // else the empty text
    };
    const Way ways[] = {{Made::TestScreen, "test screen", true},
                        {Made::ResultScreen, "result screen", false},
                        {Made::ListReAdd, "re-added on the list", true},
                        {Made::ViewerReAdd, "re-added in the viewer", true}};
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.how) + ", exercise " + std::to_string(c.number + 1));
            // Each of the eight combinations gets a harness of its own, so no favorite is left
            // over from the one before; only the course is shared.
            AppHarness app(course);
            app.Boot();
            Bookmark(app, way.made, c.number);
            {
                DataService user(app.App().Files(), "UserDB.db");
                // Exercise IDs start at 1 while the case numbers start at 0.
                const auto row = user.GetDataFavoriteByExerciseID_UserDB(c.number + 1);
                ASSERT_TRUE(row);
                const QString columns[] = {row->ExerciseOption1, row->ExerciseOption2,
                                           row->ExerciseOption3, row->ExerciseOption4};
                for (int k = 0; k < 4; ++k) {
                    const bool missing = c.columns[k] == "-";
                    EXPECT_EQ(columns[k].toStdString(), missing ? "" : c.columns[k].toStdString())
                        << "column " << k + 1;
                    // The comparison above takes null and empty for the same, so the difference is
                    // checked here. Column 3 of the first exercise is null from the test screen,
                    // but an empty text from the result screen.
                    EXPECT_EQ(columns[k].isNull(), missing && way.missingIsNull)
                        << "column " << k + 1;
                }
            }
            // After a new start the viewer has only the stored row to go by, and the app is back
            // on the home screen.
            app.Boot();
            OpenFirstFavorite(app);
            const Shown shown = ViewerRows(app);
            EXPECT_EQ(shown.rows.join(", ").toStdString(), c.rows.join(", ").toStdString());
            EXPECT_EQ(shown.marked.toStdString(), c.marked.toStdString());
            // The feedback has to name the letter of the column: "Answer: D" for the first
            // exercise, although D is the third row shown.
            EXPECT_TRUE(app.App().Game().tempExerciseStringFeedback.endsWith("\nAnswer: " +
                                                                             c.marked.left(1)))
                << app.App().Game().tempExerciseStringFeedback.toStdString();
        }
    }
}

// The search opens a topic of the second level while the first is the chosen one, so the level
// stored with the favorite must come from the topic and not from the level last tapped.
TEST(BookmarkingFromTheSearch, AFavoriteOfATopicOfAnotherLevelNamesThatLevel)
{
    AppHarness app;
    app.Boot();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    app.Type("searchInputField", "three");
    // Row 0 is the header of the second level, row 1 its topic.
    app.Tap(app.Find("wrapButtonTopicSearch").Child(1));
    app.Advance(0.1);
    app.Tap(ExamRow(app, 0));
    app.Tap("buttonBookmark_TestScreen");

    DataService user(app.App().Files(), "UserDB.db");
    // The ID is taken from the app, which holds the exercise now on screen, so the test does not
    // depend on how the fixture numbers them.
    const auto row =
        user.GetDataFavoriteByExerciseID_UserDB(app.App().Game().tempCurrentExerciseID);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TopicName, "Topic three");
    EXPECT_EQ(row->LevelID, 2);
    EXPECT_EQ(row->LevelName, "Second level");
    EXPECT_EQ(row->ExercisePath, "Exam 1/Topic three/Second level");

    // The list and its filter name the level the question is in.
    for (int i = 0; i < 3; ++i) {
        // Three steps back lead from the test to the home screen, where the favorites button is.
        app.PressBack();
        app.Advance(0.2);
    }
    OpenFavorites(app);
    EXPECT_EQ(app.Find("wrapButtonFavorites").Child(0).FindChild("txtButtonFavoritesPath").Text(),
              "Exam 1/Topic three/Second level");
    EXPECT_EQ(app.Rows("wrapListTopicFavoritesFilter",
                       [](const View& entry) { return entry.FindChild("txtLevelName").Text(); })
                  .last(),
              "Second level");
}
