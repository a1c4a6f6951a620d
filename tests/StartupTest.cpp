/*
 * Starts the app on data folders in different states and checks what the start leaves on disk, in
 * the preferences, in the log and on screen. Most tests follow one path: boot the harness, change
 * a file or the packaged course, boot again on the same folder and compare. Databases are prepared
 * and inspected directly through SQLite or through DataService, while the screen is read through
 * views found by name. The remaining tests cover the loading mark, the backdrop's fades, the
 * binding of views by name, the window's title and the icon font.
 */
#include "AppHarness.h"
#include "TestFiles.h"
#include "data/DataService.h"
#include "platform/FrameLoop.h"
#include "platform/PreferenceStore.h"
#include "platform/RoutineOwner.h"
#include "shell/Backdrop.h"
#include "shell/GameController.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Names come back sorted, so they can be compared with a fixed list whatever order the tables were
// created in. SQLiteCpp opens read-only by default, so a missing file throws here and is not
// created.
QStringList Tables(const QString& path)
{
    SQLite::Database db(path.toStdString());
    SQLite::Statement query(db,
                            "select name from sqlite_master where type = 'table' order by name");
    QStringList names;
    while (query.executeStep())
        names << QString::fromStdString(query.getColumn(0).getString());
    return names;
}
} // namespace

// The first start is compared with two later ones on the same folder: the copy message appears
// twice and then not at all, while the launch count goes from 1 to 3.
TEST(Startup, FirstLaunchCopiesOnceCreatesTheUserTablesAndCountsLaunches)
{
    AppHarness app;
    app.Boot();
    EXPECT_EQ(app.LogCount("Database not in Persistent path"), 2);
    EXPECT_EQ(Tables(app.DataFile("UserDB.db")),
              QStringList({"Table_Answer_UserDB", "Table_Exam_UserDB", "Table_Favorite_UserDB",
                           "Table_Mastery_UserDB", "Table_Memory_UserDB", "Table_Mixed_UserDB",
                           "Table_TestRun_UserDB"}));
    EXPECT_EQ(app.App().Preferences().GetInt("countOpenApp", 0), 1);

    // Without clearing, the two messages of the first start would still be counted below.
    app.ClearLog();
    app.Boot();
    app.Boot();
    EXPECT_EQ(app.LogCount("Database not in Persistent path"), 0);
    EXPECT_EQ(app.App().Preferences().GetInt("countOpenApp", 0), 3);
}

namespace {
// The names on the home screen's level rows, as the learner sees them.
std::string LevelNames(const AppHarness& app)
{
    // Inactive rows are skipped, so a row that exists but is hidden does not count as a level.
    QStringList names;
    const View list = app.Find("wrapButtonLevel");
    for (int i = 0; i < list.ChildCount(); ++i)
        if (list.Child(i).IsActive())
            names << list.Child(i).FindChild("txtButtonLevelName").Text();
    return names.join(", ").toStdString();
}

// The basic fixture with its first level renamed, as a corrected build would carry it.
std::shared_ptr<FixtureCourse> CorrectedCourse()
{
    // The fixture's files are read as text, changed in memory and built into a course, so the
    // fixture on disk stays as it is for other tests.
    QMap<QString, QString> files;
    for (const char* name : {"01-first.level", "02-second.level", "theory-frame.html"}) {
        QFile file(QStringLiteral(PRACTICE_FIXTURES_DIR "/basic/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files.insert(name, QString::fromUtf8(file.readAll()));
    }
    // Nothing but this name differs from the basic fixture, so any difference on the home screen
    // comes from the replaced course.
    files["01-first.level"].replace("level: First level", "level: Corrected level");
    return FixtureCourse::FromText(files);
}

// Shared by the tests below, which expect this message once after a replacement and not at all
// when the copy is kept.
const QString kReplaced =
    QStringLiteral("The packaged Data.db is another course: its copy was replaced");
} // namespace

// Boots three times for each package: with the old course, with the corrected one, and once more
// to show that the replacement is not repeated. An exam result stored after the first start must
// still be there after the second.
TEST(Startup, ACorrectedCourseReachesALearnerWhoHasACopyAndTheirResultsStay)
{
    // Held for the whole test, because both the copy made here and the loop below use its database
    // path.
    const std::shared_ptr<FixtureCourse> corrected = CorrectedCourse();
    // A course made by other means than the compiler carries no stamp: it is compared in full.
    QTemporaryDir handMade;
    // The stamp is removed from a copy, so the corrected course itself keeps its own and the loop
    // covers both kinds of package.
    const QString unstamped = handMade.filePath("Data.db");
    ASSERT_TRUE(QFile::copy(corrected->DatabasePath(), unstamped));
    // Zero is the value SQLite gives a database that has no application id. The temporary
    // connection closes at the end of the statement, before an app reads the file.
    SQLite::Database(unstamped.toStdString(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA application_id = 0");

    for (const QString& package : {corrected->DatabasePath(), unstamped}) {
        AppHarness app;
        app.Boot();
        EXPECT_EQ(LevelNames(app), "First level, Second level");
        // The last argument is the score that is read back as 2 after the course has been
        // replaced.
        DataService(app.App().Files(), "UserDB.db").InsertExam_UserDB(1, 3, 2);

        // The package changes after the first start, so the data folder already holds a copy of
        // the old course.
        app.OverrideAsset("Data.db", package);
        app.ClearLog();
        app.Boot();
        EXPECT_EQ(LevelNames(app), "Corrected level, Second level") << package.toStdString();
        EXPECT_EQ(app.LogCount(kReplaced), 1);
        EXPECT_EQ(
            DataService(app.App().Files(), "UserDB.db").GetDataExamByExamID_UserDB(1)->ExamScore,
            2);

        // The package is the same as at the last start, so this one must find nothing to replace.
        app.ClearLog();
        app.Boot();
        EXPECT_EQ(app.LogCount(kReplaced), 0);
        EXPECT_EQ(LevelNames(app), "Corrected level, Second level");
    }
}

// Two packages that cannot be used, one missing and one that is no database, must leave the
// earlier copy in use, with one log entry and no partial file.
TEST(Startup, AFailedReplacementKeepsTheOldCourseWorkingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.db");
    ASSERT_TRUE(WriteFile(garbage, "not a database"));
    for (const QString& package : {dir.filePath("missing.db"), garbage}) {
        AppHarness app;
        app.Boot();
        app.OverrideAsset("Data.db", package);
        app.ClearLog();
        app.Boot();
        EXPECT_EQ(LevelNames(app), "First level, Second level") << package.toStdString();
        // The entry is matched by its beginning, because the reason that follows differs between
        // the two packages.
        EXPECT_EQ(app.Log().filter("Kept the copy of Data.db: ").size(), 1)
            << package.toStdString();
        EXPECT_EQ(app.LogCount(kReplaced), 0);
        EXPECT_FALSE(QFile::exists(app.DataFile("Data.db.part")));
    }
}

namespace {
// The topic names of the topic screen's list, in order.
std::string TopicNames(const AppHarness& app)
{
    // Counting starts at child 1, where the first topic row stands; the test below also opens the
    // first topic through child 1.
    QStringList names;
    const View list = app.Find("wrapButtonTopic");
    for (int i = 1; i < list.ChildCount(); ++i)
        if (list.Child(i).IsActive())
            names << list.Child(i).FindChild("txtButtonTopicName").Text();
    return names.join(", ").toStdString();
}
} // namespace

TEST(Startup, AFreshStartShowsTheCourseWithNothingChosenAndNoPopupOpen)
{
    AppHarness app;
    app.Boot();
    EXPECT_TRUE(app.IsActive("mainScreen"));
    EXPECT_EQ(LevelNames(app), "First level, Second level");
    // One topic of the course has theory notes, so the home screen offers them.
    EXPECT_TRUE(app.IsActive("buttonTheory_HomeScreen"));
    for (const char* popup : {"settingPopup", "confirmPopup", "translatePopup", "theoryPopup",
                              "ratePopup", "loadingPopup", "alertPopup"})
        EXPECT_FALSE(app.IsActive(popup)) << popup;

    // Nothing is chosen yet, so each first choice builds its list, within the tap's frame: no
    // loading popup for work this small.
    const std::pair<QString, std::string> levels[] = {{"First level", "Topic one, Topic two"},
                                                      {"Second level", "Topic three"}};
    // The second level is opened first and left with the back key. The first level comes last and
    // stays open, because the steps after the loop choose a topic and an exam in it.
    for (int row = 1; row >= 0; --row) {
        app.Tap(app.Find("wrapButtonLevel").Child(row));
        // Checked before any time is advanced, since a popup that came and went would be missed
        // later.
        EXPECT_FALSE(app.IsActive("loadingPopup")) << row;
        EXPECT_EQ(app.Text("txtName_Header"), levels[row].first);
        EXPECT_EQ(TopicNames(app), levels[row].second);
        app.Advance(0.1);
        if (row > 0) {
            app.PressBack();
            app.Frames(1);
        }
    }
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    ASSERT_TRUE(app.IsActive("examScreen"));
    app.Advance(0.1);

    // The pictures after an answer are the skin's right and wrong pictures, in their order.
    app.Tap(app.Find("wrapButtonExam").Child(0));
    ASSERT_TRUE(app.IsActive("testScreen"));
    // The second number picks the picture, counted from zero: 1 gives avatarTrue2 here, and 4
    // gives avatarFalse5 after the wrong answer below. The queue has to be filled before the tap
    // that uses it.
    app.Device().randomQueue = {0, 1};
    app.Tap(app.Find("wrapButtonChoices_TestScreen").Child(1));
    app.Frames(1);
    EXPECT_EQ(app.Find("avatarBook").Picture().toStdString(),
              app.Find("avatarTrue2").Picture().toStdString());
    app.Tap("buttonNext");
    app.Advance(0.3);
    app.Device().randomQueue = {0, 4};
    // The same row is tapped as before, but for this question it is the wrong choice.
    app.Tap(app.Find("wrapButtonChoices_TestScreen").Child(1));
    app.Frames(1);
    EXPECT_EQ(app.Find("avatarBook").Picture().toStdString(),
              app.Find("avatarFalse5").Picture().toStdString());
}

// Covers two states of the user database: tables that are missing, which are added beside the
// existing rows, and a table with foreign columns, which leads to a repair.
TEST(Startup, MissingUserTableIsCreatedAndExistingRowsSurvive)
{
    AppHarness app;
    {
        // The file is written before the first start. The block closes the connection, so the app
        // does not meet an open one.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The app's own statement creates the table, so its columns match and it must not be taken
        // for a damaged one.
        db.exec(DataService::CreateTableStatement<Table_Exam_UserDB>().toStdString());
        db.exec("insert into Table_Exam_UserDB values (1, 10, 7)");
    }
    app.Boot();
    {
        // This service goes out of scope before the app is shut down and the file is changed by
        // hand.
        DataService user(app.App().Files(), "UserDB.db");
        EXPECT_EQ(user.GetDataExamByExamID_UserDB(1)->ExamScore, 7);
        EXPECT_TRUE(user.TableExists("Table_Mixed_UserDB"));
        EXPECT_TRUE(user.TableExists("Table_Favorite_UserDB"));
    }
    EXPECT_FALSE(app.IsActive("alertPopup"));
    app.Shutdown();

    // A table that exists but not with the app's columns cannot be read or written as expected:
    // the file is repaired, kept aside with that table's rows.
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        // The table is made again under the same name, so a check for its existence alone would
        // not notice the change. The value 5 marks the row to look for in the file kept aside.
        db.exec("drop table Table_Mixed_UserDB");
        db.exec("create table Table_Mixed_UserDB (Other integer)");
        db.exec("insert into Table_Mixed_UserDB values (5)");
    }
    app.Boot();
    DataService user(app.App().Files(), "UserDB.db");
    // The score of 7 survives the repair too, while the table with other columns starts again with
    // no rows.
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(1)->ExamScore, 7);
    EXPECT_EQ(user.CountMixedByLevelID_UserDB(1), 0);
    EXPECT_EQ(app.Log().filter("Table_Mixed_UserDB has other columns than the app's").size(), 1);
    // The pattern also matches SQLite's side files, whose names end in -wal or -shm. Keeping names
    // that end in a digit leaves the database file alone.
    const QStringList aside =
        QDir(app.DataDir()).entryList({"UserDB.db.damaged-*"}).filter(QRegularExpression("\\d$"));
    ASSERT_EQ(aside.size(), 1);
    SQLite::Database kept(app.DataFile(aside[0]).toStdString());
    EXPECT_EQ(kept.execAndGet("select Other from Table_Mixed_UserDB").getInt(), 5);
    // The one result in the message is the exam row inserted at the beginning.
    EXPECT_EQ(app.Text("txtAlertPopup"), "Your saved data was damaged. We kept 1 result and 0 "
                                         "favorites.");
}

// A start without a packaged course must throw an error that names Data.db, and must not leave a
// file of that name that a later start could take for a copy.
TEST(Startup, MissingContentFailsWithTheFileName)
{
    AppHarness app(nullptr);
    // The test binary carries no packaged course, like a broken package.
    try {
        app.Boot();
        // Reached when Boot returns normally; it ends the test at once.
        FAIL() << "started without content";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Data.db"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(QFile::exists(app.DataFile("Data.db")));
}

// Asks for the loading mark twice and expects one running rotation, then hides it and expects the
// popup to disappear one frame later.
TEST(LoadingIndicator, OneSpinAtATimeAndHiddenAfterAFrame)
{
    AppHarness app;
    app.Boot();
    GameController& game = app.App().Game();
    FrameLoop& loop = app.App().Loop();
    game.ShowPopupLoading();
    game.ShowLoadingIcon(game.loadingPopup, game.iconLoadingTransform);
    EXPECT_EQ(loop.RunningNames().count("RotateLoadingIcon"), 1);
    const float before = game.iconLoadingTransform.Rotation();
    app.Frames(3);
    // At 500 degrees a second, three frames of 1/60 second turn the mark by 25 degrees. Two
    // rotations at once would turn it by 50.
    EXPECT_NEAR(game.iconLoadingTransform.Rotation(), before - 3 * 500.0f / 60.0f, 0.01f);

    game.HidePopupLoading();
    // Hiding does not act at once: the popup is still active until the next frame has run.
    EXPECT_TRUE(game.loadingPopup.IsActive());
    app.Frames(1);
    EXPECT_FALSE(game.loadingPopup.IsActive());
    EXPECT_EQ(loop.RunningNames().count("RotateLoadingIcon"), 0);
}

TEST(Fades, BackdropStepsBy20)
{
    AppHarness app;
    app.Boot();
    GameController& game = app.App().Game();
    View backdrop = game.iconTrue; // any image view takes a colour
    // Declared after the app, so it is destroyed first, while the loop it refers to still exists.
    RoutineOwner owner(app.App().Loop());
    // Collects the distinct alpha values of a running fade, on the scale of 0 to 255. The fade is
    // already started when this is called, so the first entry is the alpha right after the start.
    // Frames that leave the alpha unchanged add nothing, so the steps are checked but not their
    // pace.
    const auto record = [&](RoutineHandle fade) {
        QList<int> alphas{int(std::lround(backdrop.Color().a * 255))};
        while (app.App().Loop().IsRunning(fade)) {
            app.Frames(1);
            const int alpha = int(std::lround(backdrop.Color().a * 255));
            if (alpha != alphas.last())
                alphas << alpha;
        }
        return alphas;
    };
    // Steps of 20 up to 180 make nine changes, which gives ten values with the initial 0.
    EXPECT_EQ(record(owner.Start(Backdrop::FadeIn(backdrop, 180), "FadeInBackdrop")),
              QList<int>({0, 20, 40, 60, 80, 100, 120, 140, 160, 180}));
    EXPECT_NEAR(backdrop.Color().r, 56.0f / 255.0f, 0.002f);
    // The last value recorded is 20: the fade ends without a frame that shows 0.
    EXPECT_EQ(record(owner.Start(Backdrop::FadeOut(backdrop, 180), "FadeOutBackdrop")),
              QList<int>({180, 160, 140, 120, 100, 80, 60, 40, 20}));
}

// Binds three names against a tree that has one of them. The error must list both missing names in
// the order of the bindings, not stop at the first.
TEST(ViewWiring, MissingNamesAreAStartupErrorListingThem)
{
    // The engine is declared before the root item, so it outlives the item created through it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { Item { objectName: \"present\" } }", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    View present, missing, other;
    try {
        ViewWiring::Bind(View(root.get()), "Probe",
                         {{"present", &present}, {"missingOne", &missing}, {"missingTwo", &other}});
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "The skin lacks views that Probe needs: missingOne, missingTwo");
    }
    // The view that was found is bound even though the call ended in an exception.
    EXPECT_FALSE(present.IsNull());
}

TEST(Startup, TheWindowCarriesTheNameTheHeaderShowsInTheInterfaceLanguage)
{
    AppHarness app;
    for (const char* locale : {"en_GB", "de_DE"}) {
        // The locale is set before the start, since the title is compared for the language the app
        // starts in.
        app.Device().locale = locale;
        app.Boot();
        const QString name = app.Text("txtName_Header");
        EXPECT_EQ(app.App().Window()->title(), name) << locale;
        // The name the platform may show beside the title is the same one.
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), name) << locale;
    }
    // The loop compares names with each other and would pass if both starts were in English; this
    // pins the German name of the last one.
    EXPECT_EQ(app.App().Window()->title(), "Grammatik üben");
}

namespace {
// The font files this process has open, as the kernel maps them.
QStringList MappedFontFiles()
{
    // This list exists on Linux. Where it cannot be opened, the result is empty.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QString& line : QString::fromUtf8(maps.readAll()).split(QLatin1Char('\n'))) {
        // The path is the last part of a line. One file is usually mapped in several ranges, so
        // repeated paths are dropped.
        const QString file = line.section(QLatin1Char(' '), -1);
        if (file.contains(QLatin1String("/fonts/")) && !files.contains(file))
            files << file;
    }
    return files;
}
} // namespace

TEST(Startup, TheIconFontOpensFromItsTrueTypeFileAndHiddenPicturesLayOutNoGlyph)
{
    AppHarness app;
    app.Boot();
    // The maps are read after two frames, so that the fonts needed for drawing have been opened by
    // then.
    app.Frames(2);
    const QStringList fonts = MappedFontFiles();
    const auto opened = [&fonts](const char* ending) {
        return std::any_of(fonts.begin(), fonts.end(),
                           [ending](const QString& file) { return file.endsWith(ending); });
    };
    EXPECT_TRUE(opened("MaterialIcons-Regular.ttf")) << fonts.join(' ').toStdString();
    EXPECT_FALSE(opened("MaterialIcons-Regular.woff2")) << fonts.join(' ').toStdString();

    // The pictures the logic hands from view to view are never drawn: none lays out a glyph.
    const auto* pictures = qobject_cast<QQuickItem*>(app.Find("iconTrue").Object())->parentItem();
    const QList<QQuickItem*> made = pictures->findChildren<QQuickItem*>();
    // QQuickText is the class behind QML's Text. Asking by class name avoids Qt's private headers.
    EXPECT_TRUE(std::none_of(made.begin(), made.end(),
                             [](const QQuickItem* item) { return item->inherits("QQuickText"); }));
    // A picture that draws nothing must still report its name, because other views take it over
    // from there.
    EXPECT_EQ(app.Find("avatarTrue1").Picture(), "emoji:😀");
    EXPECT_EQ(app.Find("iconTrue").Picture(), "icon:check_circle");
}
