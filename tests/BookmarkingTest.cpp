#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"

#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
class Bookmarking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.Device().now = QDateTime(QDate(2024, 3, 3), QTime(9, 5));
        app.Boot();
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
    }
    std::optional<Table_Favorite_UserDB> Stored(int exerciseID)
    {
        DataService user("UserDB.db");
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
    EXPECT_TRUE(row->ExerciseOption3.isNull());
    EXPECT_TRUE(row->ExerciseOption4.isNull());
    EXPECT_EQ(row->ExerciseAnswer, 1);
    EXPECT_TRUE(row->ExerciseStatus);
    EXPECT_EQ(row->ExamID, 1);
    EXPECT_EQ(row->TopicName, "Counts");
    EXPECT_EQ(row->LevelName, "Level");
    EXPECT_EQ(row->ExamName, "Exercise 1");
    EXPECT_EQ(row->ExercisePath, "Exercise 1/Counts/Level");
    EXPECT_EQ(row->ExerciseDate, "09:05 - 03/03/2024");
    EXPECT_EQ(app.Text("txtAlertPopup"), "Added to favorites");
    EXPECT_EQ(app.Find("buttonBookmarkIcon_TestScreen").Picture(), "icon:bookmark");
    EXPECT_TRUE(Game().myListExercise[0]._ExerciseBookmarked);

    Game().favoritesReLoadStatus = false;
    app.Tap("buttonBookmark_TestScreen");
    EXPECT_FALSE(Stored(1));
    EXPECT_EQ(app.Text("txtAlertPopup"), "Removed from favorites");
    EXPECT_EQ(app.Find("buttonBookmarkIcon_TestScreen").Picture(), "icon:bookmark_border");
    EXPECT_FALSE(Game().myListExercise[0]._ExerciseBookmarked);
    EXPECT_TRUE(Game().favoritesReLoadStatus);
}

TEST_F(Bookmarking, TheResultScreenToggleUsesEmptyTextsForMissingOptions)
{
    app.Tap("buttonBookmark_TestScreen");
    for (int i = 0; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }
    const View first = app.Find("wrapTestResultContent").Child(0);
    EXPECT_EQ(first.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark");
    app.Tap(first.FindChild("buttonBookmark"));
    EXPECT_FALSE(Stored(1));
    EXPECT_EQ(first.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark_border");

    const View second = app.Find("wrapTestResultContent").Child(1);
    app.Tap(second.FindChild("buttonBookmark"));
    const auto row = Stored(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ExerciseOption3, "");
    EXPECT_FALSE(row->ExerciseOption3.isNull());
    EXPECT_EQ(second.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark");
    EXPECT_EQ(first.FindChild("buttonBookmarkIcon").Picture(), "icon:bookmark_border");
}

TEST_F(Bookmarking, ReAddingReadsTheContentAgainWithANewTimeStamp)
{
    app.Device().now = QDateTime(QDate(2023, 12, 25), QTime(21, 40));
    Game().InsertFavorite_Favoritescreen(11, 0);
    const auto row = Stored(11);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ExerciseQuestion, "E2 1");
    EXPECT_EQ(row->ExamName, "Exercise2");
    EXPECT_EQ(row->ExercisePath, "Exercise 2/Counts/Level");
    EXPECT_EQ(row->MixedName, "Mixed test 2");
    EXPECT_EQ(row->ExerciseDate, "21:40 - 25/12/2023");
    EXPECT_TRUE(row->ExerciseOption3.isNull());
    EXPECT_EQ(row->ExerciseExplanation, "Because A is right.");
    // Bookmarked once: a second insert is refused and changes nothing.
    EXPECT_THROW(Game().InsertFavorite_Favoritescreen(11, 0), std::exception);
    Game().InsertFavorite_Favoritescreen(999, 0);
    EXPECT_FALSE(Stored(999));
}
