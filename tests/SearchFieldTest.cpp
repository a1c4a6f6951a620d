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

// Every search box behaves alike: typing covers the list with the results once typing pauses,
// the button's picture turns into the close mark, and no loading mark shows for a search this
// small; the button then empties the field and brings the full list back.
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
         "1 result for <b>plus</b>", "1 favorite"},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        AppHarness app;
        app.Boot();
        StoreOneFavorite(app);
        box.open(app);
        app.Advance(0.3);
        EXPECT_EQ(app.Find(box.icon).Picture(), "icon:search");

        // Each key restarts the wait: only a pause in typing searches, and only the last text.
        View field = app.Find(box.field);
        for (int typed = 1; typed <= box.query.size(); ++typed) {
            field.TypeText(box.query.left(typed));
            app.Advance(SearchField::kTypingPause / 2);
            EXPECT_FALSE(app.IsActive(box.panel)) << typed;
        }
        app.Advance(SearchField::kTypingPause / 2 + 1.0 / 60);
        EXPECT_TRUE(app.IsActive(box.panel));
        EXPECT_EQ(app.Find(box.icon).Picture(), "icon:close");
        EXPECT_EQ(app.Text(box.line), box.found);
        EXPECT_FALSE(app.IsActive(box.loading));

        app.Tap(box.button);
        EXPECT_EQ(app.Text(box.field), "");
        EXPECT_FALSE(app.IsActive(box.panel));
        EXPECT_EQ(app.Find(box.icon).Picture(), "icon:search");
        EXPECT_EQ(app.Text(box.line), box.lineWhenCleared);
    }
}
