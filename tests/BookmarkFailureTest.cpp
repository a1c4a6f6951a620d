/*
 * Makes a bookmark toggle's write to UserDB.db fail and checks that the icon, the state in memory
 * and the stored row stay as they were, that the popup says so, and that the next tap works. The
 * toggles of four screens are rows of one table, and a single parameterized test drives each
 * through its functions, once adding and once removing. The failure comes from a second connection
 * that holds the write lock during one tap. A separate test covers a favorite whose exercise the
 * course lacks, where adding it back fails with no lock held.
 */
#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "favorites/FavoritesList.h"
#include "shell/GameController.h"

#include <SQLiteCpp/Database.h>
#include <functional>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
const QString kFailed =
    QStringLiteral("Could not save this change to your favorites. Please try again.");

// A second connection holding the write lock of UserDB.db, as another process might: reads go
// on, and every write of the app fails once its wait for the lock runs out.
class WriteLock
{
public:
    explicit WriteLock(const QString& path) : db_(path.toStdString(), SQLite::OPEN_READWRITE)
    {
        // A plain begin takes no lock until the first write; the immediate form blocks other
        // writers from this line on.
        db_.exec("begin immediate");
    }
    // Nothing was written, so the rollback only gives the lock back.
    ~WriteLock() { db_.exec("rollback"); }

private:
    SQLite::Database db_;
};

// One bookmark toggle: how to reach it from the home screen, its button and icon, and the state
// the app keeps of the first exercise's favorite there.
struct Toggle
{
    const char* name;
    bool onTheFavorites; // reached through a stored favorite
    // These look the views up in the harness they are given, so the table can be built before any
    // app exists.
    std::function<void(AppHarness&)> open;
    std::function<View(AppHarness&)> button;
    std::function<View(AppHarness&)> icon;
    std::function<bool(Application&)> state;
};

void OpenTest(AppHarness& app)
{
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
}

void OpenFavorites(AppHarness& app)
{
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.1);
}

View ResultItem(AppHarness& app)
{
    return app.Find("wrapTestResultContent").Child(0);
}

View ListItem(AppHarness& app)
{
    return app.Find("wrapButtonFavorites").Child(0);
}

bool ExerciseBookmarked(Application& application)
{
    return application.Game().myListExercise[0].bookmarked;
}

bool FavoriteListed(Application& application)
{
    return application.Favorites().entries[0].bookmarked;
}

const Toggle kToggles[] = {
    {"TestScreen", false, OpenTest,
     [](AppHarness& app) { return app.Find("buttonBookmark_TestScreen"); },
     [](AppHarness& app) { return app.Find("buttonBookmarkIcon_TestScreen"); }, ExerciseBookmarked},
    {"ResultScreen", false,
     [](AppHarness& app) {
         OpenTest(app);
         // An exam of this course has ten exercises, and the results follow the last Next.
         for (int i = 0; i < 10; ++i) {
             Answer(app, 0);
             Next(app);
         }
     },
     [](AppHarness& app) { return ResultItem(app).FindChild("buttonBookmark"); },
     [](AppHarness& app) { return ResultItem(app).FindChild("buttonBookmarkIcon"); },
     ExerciseBookmarked},
    {"FavoritesList", true, OpenFavorites,
     [](AppHarness& app) { return ListItem(app).FindChild("buttonBookmark"); },
     [](AppHarness& app) { return ListItem(app).FindChild("imageButtonBookmark"); },
     FavoriteListed},
    {"Viewer", true,
     [](AppHarness& app) {
         OpenFavorites(app);
         app.Tap(ListItem(app));
         app.Advance(0.1);
     },
     [](AppHarness& app) { return app.Find("buttonBookmark_ViewFavorites"); },
     [](AppHarness& app) { return app.Find("buttonBookmarkIcon_ViewFavorites"); }, FavoriteListed},
};

struct Case
{
    const Toggle* toggle;
    bool bookmarked; // the state the failed write would have changed
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// A failure then names the case, as in "Viewer, remove".
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.toggle->name << (c.bookmarked ? ", remove" : ", add");
}

class BookmarkFailure : public ::testing::TestWithParam<Case>
{
protected:
    // Opens the database apart from the app, so the answer is what the file holds and not what the
    // app remembers.
    bool Stored()
    {
        DataService user(app.App().Files(), "UserDB.db");
        return user.GetDataFavoriteByExerciseID_UserDB(1).has_value();
    }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Toggle& toggle : kToggles) {
        // The cases point into kToggles, which lives as long as the program. Four toggles with two
        // states make eight tests.
        cases.push_back({&toggle, false});
        cases.push_back({&toggle, true});
    }
    return cases;
}
} // namespace

TEST_P(BookmarkFailure, ChangesNothingAndSaysSoUntilTheWriteGoesThrough)
{
    const Toggle& toggle = *GetParam().toggle;
    const bool bookmarked = GetParam().bookmarked;
    app.Boot();
    // The list and the viewer need a stored favorite to show, so one is made on the test screen.
    // The second boot returns to the home screen, where open starts.
    if (toggle.onTheFavorites) {
        OpenTest(app);
        app.Tap("buttonBookmark_TestScreen");
        app.Boot();
    }
    toggle.open(app);
    Application& application = app.App();
    // A screen can open in the other state: for "Viewer, add" the favorite starts out bookmarked,
    // so this tap removes it and the failing write is the one that adds it back.
    if (toggle.state(application) != bookmarked)
        app.Tap(toggle.button(app));
    ASSERT_EQ(toggle.state(application), bookmarked);
    const QString icon = toggle.icon(app).Picture();
    // The taps above may have set the flag; cleared here, it tells of the failed write alone.
    application.Favorites().needsReload = false;

    {
        WriteLock lock(app.DataFile("UserDB.db"));
        app.Tap(toggle.button(app));
    }
    EXPECT_EQ(app.Text("txtAlertPopup"), kFailed);
    EXPECT_EQ(toggle.icon(app).Picture(), icon);
    EXPECT_EQ(toggle.state(application), bookmarked);
    EXPECT_EQ(Stored(), bookmarked);
    EXPECT_FALSE(application.Favorites().needsReload);

    app.Advance(1.5);
    app.Tap(toggle.button(app));
    EXPECT_EQ(app.Text("txtAlertPopup"),
              bookmarked ? "Removed from favorites" : "Added to favorites");
    EXPECT_NE(toggle.icon(app).Picture(), icon);
    EXPECT_EQ(toggle.state(application), !bookmarked);
    EXPECT_EQ(Stored(), !bookmarked);
    EXPECT_TRUE(application.Favorites().needsReload);
}

INSTANTIATE_TEST_SUITE_P(EveryToggle, BookmarkFailure, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows no spaces or commas in these names, so they read
                             // "ViewerRemove", unlike the text of PrintTo.
                             return std::string(info.param.toggle->name) +
                                    (info.param.bookmarked ? "Remove" : "Add");
                         });

TEST(BookmarkFailureOfTheCourse, AFavoriteTheCourseNoLongerHasStaysRemoved)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    app.Boot();
    {
        Table_Favorite_UserDB gone;
        // The course has no exercise with this ID, so the row can be listed from its own texts but
        // not read from the course again.
        gone.ExerciseID = 999;
        gone.ExerciseQuestion = QStringLiteral("A question the course dropped");
        gone.ExerciseOption1 = QStringLiteral("yes");
        gone.ExerciseOption2 = QStringLiteral("no");
        gone.ExerciseAnswer = 1;
        gone.ExerciseDate = QStringLiteral("09:00 - 01/01/2024");
        DataService user(app.App().Files(), "UserDB.db");
        user.InsertFavorite_UserDB(gone);
    }
    OpenFavorites(app);
    const View button = ListItem(app).FindChild("buttonBookmark");
    const View icon = ListItem(app).FindChild("imageButtonBookmark");
    app.Tap(button);
    EXPECT_EQ(icon.Picture(), "icon:bookmark_border");
    // The first tap removed the favorite but left its row on screen, so the same button now asks
    // to add it back.
    app.Tap(button);
    EXPECT_EQ(app.Text("txtAlertPopup"), kFailed);
    EXPECT_EQ(icon.Picture(), "icon:bookmark_border");
    EXPECT_FALSE(app.App().Favorites().entries[0].bookmarked);
}
