/*
 * Checks the favorites list, its filter and search, and the viewer against a user database filled
 * by the test. Rows go from Stored through Row into UserDB.db after Boot and before the home
 * button is tapped, since opening the screen is what loads them. The helpers then read the
 * screen's rows, while StoredCount reads the database by itself. The two may differ on purpose: a
 * removed favorite leaves the database at once but stays listed until the next visit.
 */
#include "AppHarness.h"
#include "data/DataService.h"
#include "favorites/FavoritesList.h"
#include "favorites/ViewFavoritesScreen.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/UIScreenController.h"

#include <gtest/gtest.h>

namespace {
// Holds what differs between favorites; Row fills in the rest. The date is text in the form "HH:mm
// - dd/MM/yyyy", which does not sort by time as it stands.
struct Stored
{
    int id;
    QString question;
    int topicID;
    QString topicName;
    QString date;
};

// The third option is the right one and no fourth is set, so the viewer has to mark C and hide its
// last row.
Table_Favorite_UserDB Row(const Stored& s)
{
    Table_Favorite_UserDB f;
    f.ExerciseID = s.id;
    f.ExerciseQuestion = s.question;
    f.ExerciseOption1 = QStringLiteral("one");
    f.ExerciseOption2 = QStringLiteral("two");
    f.ExerciseOption3 = QStringLiteral("three");
    f.ExerciseAnswer = 3;
    f.ExerciseRequirement = QStringLiteral("Pick one.");
    // Odd ids get an explanation and even ones none, so one list covers both cases in the viewer:
    // id 2 is without, id 5 has one.
    f.ExerciseExplanation = s.id % 2 ? QStringLiteral("Because.") : QString();
    f.ExerciseStatus = false;
    f.ExamID = 1;
    f.TopicID = s.topicID;
    f.TopicName = s.topicName;
    f.LevelName = QStringLiteral("First level");
    f.ExercisePath = QStringLiteral("Exercise 1/%1/First level").arg(s.topicName);
    f.ExerciseDate = s.date;
    return f;
}

class Favorites : public ::testing::Test
{
protected:
    // Boots first because the database is reached through the running app's files, and inserts
    // before the tap so that the screen finds the rows.
    void Open(const QList<Stored>& favorites)
    {
        app.Boot();
        {
            // The inner scope ends this access to the database before the app loads the list.
            DataService user(app.App().Files(), "UserDB.db");
            for (const Stored& s : favorites)
                user.InsertFavorite_UserDB(Row(s));
        }
        app.Tap("buttonFavorites_HomeScreen");
        app.Advance(0.1);
    }
    // Gives each row as its number and question, with " (removed)" when the bookmark is just an
    // outline. The number is the place in the list and not the id. Rows scrolled out of view are
    // included, even if no item was made for them.
    QStringList Items(const char* list)
    {
        return app.Rows(list, [](const View& row) {
            return row.FindChild("txtButtonFavoritesNumb").Text() + " " +
                   row.FindChild("txtButtonFavoritesName").Text() +
                   (row.FindChild("imageButtonBookmark").Picture() == "icon:bookmark_border"
                        ? " (removed)"
                        : "");
        });
    }
    QStringList Filters()
    {
        return app.Rows("wrapListTopicFavoritesFilter",
                        [](const View& row) { return row.FindChild("txtTopicName").Text(); });
    }
    // Opens the database anew, so the count shows what was really stored and not what the screen
    // still holds.
    int StoredCount()
    {
        DataService user(app.App().Files(), "UserDB.db");
        return int(user.GetDataAllFavorites_UserDB().size());
    }

    AppHarness app;
    // Newest first: 2, 1, 3, 4, 5, which the stamps' texts alone would put as 1, 3, 2, 4, 5.
    const QList<Stored> five = {{1, "the cat sat", 1, "Topic one", "23:50 - 31/12/2024"},
                                {2, "a cat sat", 2, "Topic two", "08:00 - 05/05/2025"},
                                {3, "cat sat", 1, "Topic one", "10:00 - 31/12/2024"},
                                {4, "dogs bark", 2, "Topic two", "07:00 - 01/01/2020"},
                                {5, "birds sing", 1, "Topic one", "06:00 - 01/01/2020"}};
};
} // namespace

TEST_F(Favorites, TheListIsNewestFirstWithItsTopics)
{
    Open(five);
    EXPECT_TRUE(app.IsActive("favoritesScreen"));
    EXPECT_EQ(app.Text("txtName_Header"), "Favorites");
    // Ids 2, 1, 3, 4, 5 in that order, numbered from 1.
    EXPECT_EQ(
        Items("wrapButtonFavorites"),
        QStringList({"1 a cat sat", "2 the cat sat", "3 cat sat", "4 dogs bark", "5 birds sing"}));
    EXPECT_EQ(app.Text("textCountResults"), "5 favorites");
    EXPECT_FALSE(app.IsActive("emptyText_Favorites"));
    // Topic two comes first, as the newest favorite belongs to it.
    EXPECT_EQ(Filters(), QStringList({"All topics", "Topic two", "Topic one"}));
    EXPECT_TRUE(app.App().Favorites().entries[0].bookmarked);
}

TEST_F(Favorites, AListOfManyMakesItemsOnlyForTheRowsInView)
{
    QList<Stored> many;
    // Stamps are a minute apart, from 00:01 for id 1 to 06:40 for id 400. Newest first therefore
    // puts id 1 in row 400, which is why the last row reads "question 1".
    for (int id = 1; id <= 400; ++id)
        many.append({id, QStringLiteral("question %1").arg(id), 1 + id % 2,
                     QStringLiteral("Topic %1").arg(1 + id % 2),
                     QDateTime(QDate(2024, 1, 1), QTime(0, 0))
                         .addSecs(60 * id)
                         .toString(QStringLiteral("HH:mm - dd/MM/yyyy"))});
    Open(many);
    EXPECT_EQ(Items("wrapButtonFavorites").size(), 400);
    EXPECT_EQ(Items("wrapButtonFavorites")[399], "400 question 1");
    // A loose upper bound: what matters is that the number of items follows the view and not the
    // 400 rows.
    EXPECT_LT(app.MadeItems("btnFavoritesItem").size(), 40);

    // The last row has no item yet: what is done to it shows once it is scrolled to.
    app.Tap(app.Find("wrapButtonFavorites").Child(399).FindChild("buttonBookmark"));
    EXPECT_EQ(StoredCount(), 399);
    // Position 0 is the bottom end, which brings row 400 into view.
    app.Find("ListScrollView_Favorites").SetNormalizedPosition(0, 0);
    app.Advance(0.1);
    View last;
    // Items are looked up by the number they show, since their order need not follow the list. If
    // none shows 400, last stays null and the assertion below stops the test.
    for (const View& item : app.MadeItems("btnFavoritesItem")) {
        if (item.FindChild("txtButtonFavoritesNumb").Text() == "400")
            last = item;
    }
    ASSERT_FALSE(last.IsNull());
    EXPECT_EQ(last.FindChild("txtButtonFavoritesName").Text(), "question 1");
    // The bookmark was taken off while the row had no item, so the state must come from the row's
    // data when the item is filled.
    EXPECT_EQ(last.FindChild("imageButtonBookmark").Picture(), "icon:bookmark_border");
    EXPECT_LT(app.MadeItems("btnFavoritesItem").size(), 40);

    // A finger on the item opens its favorite.
    app.TapAt(last, 200, 60);
    app.Advance(0.1);
    EXPECT_TRUE(app.IsActive("viewFavoritesScreen"));
    // The removed favorite still counts, so the viewer says 400 and not 399.
    EXPECT_EQ(app.Text("TextCountNumber_ViewFavorites"), "400/400");
}

TEST_F(Favorites, OnlyAListOfMoreThanAFrameOfWorkOpensBehindTheLoadingPopup)
{
    // Open is not used here: it advances time after the tap, and the popup has to be looked for
    // before that.
    app.Boot();
    {
        DataService user(app.App().Files(), "UserDB.db");
        for (const Stored& s : five)
            user.InsertFavorite_UserDB(Row(s));
    }
    // Built within the tap's frame: no popup, no frame waited.
    app.Tap("buttonFavorites_HomeScreen");
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_EQ(Items("wrapButtonFavorites").size(), 5);

    {
        DataService user(app.App().Files(), "UserDB.db");
        // With the five already stored this makes 5 + kRowsPerFrame rows, more than one frame's
        // work.
        for (int id = 100; id < 100 + GameController::kRowsPerFrame; ++id)
            user.InsertFavorite_UserDB(Row({id, "more", 1, "Topic one", "06:00 - 01/01/2020"}));
    }
    // A change brings the list back rebuilt, now as long as the last visit found it.
    for (int visit = 0; visit < 2; ++visit) {
        // Taking off the first bookmark makes the next visit rebuild the list, one row shorter.
        app.Tap(app.Find("wrapButtonFavorites").Child(0).FindChild("buttonBookmark"));
        app.PressBack();
        app.Advance(0.1);
        app.Tap("buttonFavorites_HomeScreen");
        // The choice rests on the length found by the last visit. Visit 0 still goes by the 5 rows
        // seen before and shows no popup; visit 1 goes by 4 + kRowsPerFrame and does.
        EXPECT_EQ(app.IsActive("loadingPopup"), visit == 1) << visit;
        app.Advance(0.1);
        EXPECT_FALSE(app.IsActive("loadingPopup")) << visit;
        // One favorite fewer each time: 4 + kRowsPerFrame on visit 0, then 3 + kRowsPerFrame.
        EXPECT_EQ(Items("wrapButtonFavorites").size(), 4 + GameController::kRowsPerFrame - visit)
            << visit;
    }
}

TEST_F(Favorites, RemovedFavoritesStayListedUntilTheNextVisit)
{
    Open(five);
    app.Tap(app.Find("wrapButtonFavorites").Child(2).FindChild("buttonBookmark"));
    EXPECT_EQ(Items("wrapButtonFavorites")[2], "3 cat sat (removed)");
    EXPECT_EQ(app.Text("txtAlertPopup"), "Removed from favorites");
    // The count follows the listed rows, so it stays at 5 while the database is down to 4.
    EXPECT_EQ(app.Text("textCountResults"), "5 favorites");
    EXPECT_EQ(StoredCount(), 4);

    // Bookmarked again: one row, with a new time stamp; the item keeps the old one.
    app.Device().now = QDateTime(QDate(2026, 6, 1), QTime(12, 34));
    app.Tap(app.Find("wrapButtonFavorites").Child(2).FindChild("buttonBookmark"));
    EXPECT_EQ(StoredCount(), 5);
    EXPECT_EQ(app.Find("wrapButtonFavorites").Child(2).FindChild("txtButtonFavoritesTime").Text(),
              "10:00 - 31/12/2024");
    // Taken off once more, so that the next visit has a removal to show: 4 rows.
    app.Tap(app.Find("wrapButtonFavorites").Child(2).FindChild("buttonBookmark"));

    app.PressBack();
    app.Advance(0.1);
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.1);
    EXPECT_EQ(Items("wrapButtonFavorites").size(), 4);
    EXPECT_EQ(app.Text("textCountResults"), "4 favorites");
}

TEST_F(Favorites, FilterAndSearchShowResultsOverTheList)
{
    Open(five);
    app.Tap("filterBox");
    // Gives the filter's content time to slide to its resting place at 0.
    app.Advance(0.3);
    EXPECT_TRUE(app.App().Game().favoriteFilterPopupShowStatus);
    EXPECT_FLOAT_EQ(app.Find("WrapFilterContent").Y(), 0.0f);
    // Child 0 is "All topics" and child 1 "Topic two", so this picks "Topic one".
    app.Tap(app.Find("wrapListTopicFavoritesFilter").Child(2));
    app.Advance(0.3);
    EXPECT_FALSE(app.IsActive("favoritesFilterPopup"));
    EXPECT_TRUE(app.IsActive("listSearchFilter"));
    EXPECT_EQ(app.Text("textFilterBox"), "Topic one");
    EXPECT_EQ(app.Text("textCountResults"), "3 favorites in <b>Topic one</b>");
    // Results are numbered afresh from 1, not by their places in the full list.
    EXPECT_EQ(Items("wrapButtonFavoritesSearchFilter"),
              QStringList({"1 the cat sat", "2 cat sat", "3 birds sing"}));

    // The viewer opens on the tapped favorite and counts among all of them.
    app.Tap(app.Find("wrapButtonFavoritesSearchFilter").Child(1));
    app.Advance(0.1);
    EXPECT_TRUE(app.IsActive("viewFavoritesScreen"));
    // The tapped "cat sat" is second among the results but third of all five.
    EXPECT_EQ(app.Text("TextCountNumber_ViewFavorites"), "3/5");
    app.PressBack();
    app.Advance(0.1);
    // Coming back keeps the filtered results on show.
    EXPECT_TRUE(app.IsActive("listSearchFilter"));

    // The line is the text above the results, which repeats the query in lower case.
    struct Case
    {
        QString query;
        QStringList hits;
        QString line;
    };
    // A search covers all topics, though "Topic one" was picked before: "a cat sat" belongs to
    // "Topic two". A hit is also more than a plain substring: "at" is inside three of the
    // questions, yet one result is expected.
    for (const Case& c :
         {Case{"Cat", {"1 a cat sat", "2 the cat sat", "3 cat sat"}, "3 results for <b>cat</b>"},
          Case{"at", {"1 a cat sat"}, "1 result for <b>at</b>"},
          Case{"zebra",
               {},
               "No results for <b>zebra</b>" + QStringLiteral("<br>") +
                   LanguageController::Text("noSearchResultsHint")}}) {
        app.Type("searchInputField_Favorites", c.query);
        EXPECT_EQ(Items("wrapButtonFavoritesSearchFilter"), c.hits) << c.query.toStdString();
        EXPECT_EQ(app.Text("textCountResults"), c.line);
    }
    // Blanks alone count as no search, and the full list returns instead of the earlier topic
    // filter.
    app.Type("searchInputField_Favorites", "   ");
    EXPECT_FALSE(app.IsActive("listSearchFilter"));
    EXPECT_EQ(app.Text("textCountResults"), "5 favorites");
}

TEST_F(Favorites, TheViewerMarksTheAnswerAndPagesWithinTheList)
{
    Open(five);
    app.Tap(app.Find("wrapButtonFavorites").Child(0));
    app.Advance(0.1);
    EXPECT_EQ(app.Text("TextCountNumber_ViewFavorites"), "1/5");
    EXPECT_FALSE(app.Find("buttonPrev_ViewFavorites").IsInteractable());
    EXPECT_TRUE(app.Find("buttonNext_ViewFavorites").IsInteractable());
    const View rows = app.Find("wrapButtonChoices_ViewFavorites");
    // The fourth option is empty in the stored row, so its button is hidden.
    EXPECT_FALSE(rows.Child(3).IsActive());
    // Answer 3 counts from 1, so the marked row is child 2, with the letter C in the text below.
    EXPECT_EQ(rows.Child(2).FindChild("buttonChoiceText_Object").Color(),
              Palette::Current().accent);
    EXPECT_EQ(rows.Child(2).FindChild("iconTrueFalse_Image").Picture(), "icon:check_circle");
    EXPECT_EQ(rows.Child(1).FindChild("iconTrueFalse_Text").Text(), "B");
    // Opening a favorite also prepares this text, with options lettered and the empty fourth left
    // out.
    EXPECT_EQ(app.App().Game().tempExerciseStringFeedback,
              "[Pick one.] \na cat sat\n A: one\n B: two\n C: three\nAnswer: C");
    // No explanation: the block is there, its parts hidden.
    EXPECT_FALSE(app.IsActive("explanation_ViewFavorites"));
    // A tap on an option does nothing here.
    app.Tap(rows.Child(0));
    // Still the plain colour: the viewer shows the answer and does not take one.
    EXPECT_EQ(rows.Child(0).FindChild("buttonChoiceText_Object").Color(),
              Palette::Current().surface);

    for (int i = 0; i < 4; ++i) {
        // Four steps lead from 1/5 to 5/5, where the next button has nowhere left to go.
        app.Tap("buttonNext_ViewFavorites");
        app.Frames(1);
    }
    EXPECT_EQ(app.Text("TextCountNumber_ViewFavorites"), "5/5");
    EXPECT_FALSE(app.Find("buttonNext_ViewFavorites").IsInteractable());
    // The last favorite is id 5, an odd one, so it has an explanation.
    EXPECT_TRUE(app.IsActive("explanation_ViewFavorites"));

    app.Tap("buttonBookmark_ViewFavorites");
    EXPECT_EQ(StoredCount(), 4);
    app.PressBack();
    app.Advance(0.1);
    // A removal in the viewer shows on the same row of the list after going back, without dropping
    // the row.
    EXPECT_EQ(Items("wrapButtonFavorites")[4], "5 birds sing (removed)");
}

TEST_F(Favorites, DeletingAllAsksFirstAndAnEmptyListSaysSo)
{
    Open(five);
    app.Tap("clearAllButton");
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtConfirmTitle"), "Delete all favorites?");
    // Nothing is deleted until this answer; the tap on the clear button just asks.
    app.Tap("buttonYes");
    app.Advance(0.1);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_TRUE(Items("wrapButtonFavorites").isEmpty());
    EXPECT_TRUE(app.IsActive("emptyText_Favorites"));
    EXPECT_EQ(app.Text("textCountResults"), "");
    // Topics come from the stored favorites, so with none left just the entry for all remains.
    EXPECT_EQ(Filters(), QStringList({"All topics"}));
    EXPECT_EQ(app.Text("txtAlertPopup"), "All favorites were deleted.");
    // With nothing to delete there is no question to confirm, and an alert explains how to add
    // favorites.
    app.Tap("clearAllButton");
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtAlertPopup"),
              "No favorites yet. Tap the bookmark on a question to keep it here.");
}

TEST_F(Favorites, TheTitleAndTheCountedWordAreEachTheirLanguagesOwn)
{
    struct Case
    {
        const char* locale;
        QString title, count;
    };
    // Turkish counts in the singular, Persian and Arabic count questions, all under a plural title.
    const Case cases[] = {{"tr_TR", "Favoriler", "5 favori"},
                          {"fa_IR", "علاقه‌مندی‌ها", "5 سؤال مورد علاقه"},
                          {"ar_EG", "المفضلة", "5 أسئلة مفضلة"}};
    // Filled once: the stored rows outlast the boots below, so each language counts the same 5.
    Open(five);
    for (const Case& c : cases) {
        // Set before Boot, which is when the interface language is chosen.
        app.Device().locale = c.locale;
        app.Boot();
        app.Tap("buttonFavorites_HomeScreen");
        app.Advance(0.1);
        EXPECT_EQ(app.Text("txtName_Header"), c.title) << c.locale;
        EXPECT_EQ(app.Text("txtFavorites_HomeScreen"), c.title) << c.locale;
        EXPECT_EQ(app.Text("textCountResults"), c.count) << c.locale;
    }
}
