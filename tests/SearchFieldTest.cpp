#include "AppHarness.h"
#include "data/DataService.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// One search box of the skin, the way to reach it from home, and what a hit shows.
struct Box
{
    const char* name;
    std::function<void(AppHarness&)> open;
    QString field, button, icon, loading, panel, line;
    QString query, found, lineWhenCleared;
};

void StoreOneFavorite(AppHarness& app)
{
    Table_Favorite_UserDB favorite;
    favorite.ExerciseID = 1;
    favorite.ExerciseQuestion = QStringLiteral("One plus one is ___.");
    favorite.ExerciseOption1 = QStringLiteral("one");
    favorite.ExerciseOption2 = QStringLiteral("two");
    favorite.ExerciseAnswer = 2;
    favorite.ExamID = 1;
    favorite.TopicID = 1;
    favorite.TopicName = QStringLiteral("Topic one");
    favorite.LevelName = QStringLiteral("First level");
    favorite.ExercisePath = QStringLiteral("Exercise 1/Topic one/First level");
    favorite.ExerciseDate = QStringLiteral("10:00 - 01/01/2024");
    DataService(app.App().Files(), QStringLiteral("UserDB.db")).InsertFavorite_UserDB(favorite);
}
} // namespace

// Every search box behaves alike: typing covers the list with the results, the button's picture
// turns into the close mark and the loading mark stops a frame later; the button then empties
// the field and brings the full list back.
TEST(SearchField, TypingShowsTheResultsAndTheButtonBringsTheListBack)
{
    const Box boxes[] = {
        {"topic screen", [](AppHarness& app) { app.Tap(app.Find("wrapButtonLevel").Child(0)); },
         "searchInputField", "buttonSearch_TopicScreen", "iconButtonSearch",
         "iconLoadingObject_TopicScreen", "listSearchResult", "textSearchResults", " Topic T",
         "2 results for <b>topic t</b>", "2 results for <b>topic t</b>"},
        {"theory popup", [](AppHarness& app) { app.Tap("buttonTheory_HomeScreen"); },
         "searchInputField_TheoryPopup", "buttonSearch_TheoryPopup", "iconButtonSearch_TheoryPopup",
         "iconLoadingObject_TheoryPopup", "listSearchResult_TheoryPopup",
         "textSearchResults_TheoryPopup", "topic", "1 result for <b>topic</b>",
         "1 result for <b>topic</b>"},
        {"favorites screen", [](AppHarness& app) { app.Tap("buttonFavorites_HomeScreen"); },
         "searchInputField_Favorites", "buttonSearch_Favorites", "iconButtonSearch_Favorites",
         "iconLoadingObject_Favorites", "listSearchFilter", "textCountResults", "PLUS",
         "1 result for <b>plus</b>", "1 Favorite"},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        AppHarness app;
        app.Boot();
        StoreOneFavorite(app);
        box.open(app);
        app.Advance(0.3);
        EXPECT_EQ(app.Find(box.icon).Picture(), "icon:search");

        app.Type(box.field, box.query);
        EXPECT_TRUE(app.IsActive(box.panel));
        EXPECT_EQ(app.Find(box.icon).Picture(), "icon:close");
        EXPECT_EQ(app.Text(box.line), box.found);
        EXPECT_TRUE(app.IsActive(box.loading));
        app.Frames(2);
        EXPECT_FALSE(app.IsActive(box.loading));

        app.Tap(box.button);
        EXPECT_EQ(app.Text(box.field), "");
        EXPECT_FALSE(app.IsActive(box.panel));
        EXPECT_EQ(app.Find(box.icon).Picture(), "icon:search");
        EXPECT_EQ(app.Text(box.line), box.lineWhenCleared);
    }
}
