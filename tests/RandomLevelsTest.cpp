#include "PracticeFixtures.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// Level files of `count` questions each, tagged with the level's name.
QString LevelFile(const QString& name, int id, int count)
{
    return QStringLiteral("level: %1\nid: %2\ntopic: %1 topic\nexam:\n").arg(name).arg(id) +
           Exercises(count, name);
}

std::shared_ptr<FixtureCourse> Course(const QList<std::tuple<QString, int, int>>& levels)
{
    QMap<QString, QString> files;
    for (const auto& [name, id, count] : levels)
        files.insert(QStringLiteral("%1.level").arg(id, 2, 10, QLatin1Char('0')),
                     LevelFile(name, id, count));
    return FixtureCourse::FromText(files);
}

// Takes the random test on screen to its end, answering A, and comes back home. Returns the
// question of each screen.
QStringList TakeRandomTest(AppHarness& app)
{
    QStringList questions;
    if (!app.IsActive("testScreen"))
        return questions;
    const int total = app.Text("TextCountNumber").section(QLatin1Char('/'), 1).toInt();
    for (int i = 0; i < total; ++i) {
        questions << app.Text("TextQuestion");
        Answer(app, 0);
        Next(app);
    }
    EXPECT_TRUE(app.IsActive("bodyResultScreen"));
    ScrollResultsToEnd(app);
    app.Tap("buttonQuit_Result");
    app.Advance(0.3);
    EXPECT_TRUE(app.IsActive("mainScreen"));
    return questions;
}

// The levels the questions come from (the first word of each) and whether none came twice.
QSet<QString> LevelsOf(const QStringList& questions)
{
    EXPECT_EQ(QSet<QString>(questions.begin(), questions.end()).size(), questions.size())
        << questions.join(QLatin1String(", ")).toStdString();
    QSet<QString> levels;
    for (const QString& question : questions)
        levels << question.section(QLatin1Char(' '), 0, 0);
    return levels;
}

View LevelRow(AppHarness& app, int index)
{
    return app.Find("wrapListLevel_RandomLevels").Child(index);
}

bool Ticked(AppHarness& app, int index)
{
    return LevelRow(app, index).FindChild("iconRandomLevelCheck").Picture() ==
           app.Find("iconChecked_RandomLevels").Picture();
}

void OpenChooser(AppHarness& app)
{
    app.Tap("buttonRandomLevels_HomeScreen");
    app.Advance(0.3);
}
} // namespace

TEST(RandomLevels, TheTestDrawsFromTheTickedLevelsAloneAndTheChoiceOutlivesARestart)
{
    // Ten of twelve questions come from both levels; Basics alone has fewer than ten.
    AppHarness app(Course({{"Basics", 1, 9}, {"Advanced", 2, 3}}));
    app.Boot();
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: All");
    app.Tap("buttonTestRandom_HomeScreen");
    QStringList drawn = TakeRandomTest(app);
    EXPECT_EQ(drawn.size(), 10);
    EXPECT_EQ(LevelsOf(drawn), QSet<QString>({"Basics", "Advanced"}));

    // A finger on the levels button, once the greeting has gone, opens the chooser instead of
    // starting a test.
    ASSERT_TRUE(app.AdvanceUntil([&app] { return !app.IsActive("welcomePopup"); }));
    const View chip = app.Find("buttonRandomLevels_HomeScreen");
    app.TapAt(chip, chip.Width() / 2, chip.Height() / 2);
    app.Advance(0.3);
    ASSERT_TRUE(app.IsActive("randomLevelsPopup"));
    EXPECT_FALSE(app.IsActive("testScreen"));
    ASSERT_EQ(app.Find("wrapListLevel_RandomLevels").ChildCount(), 2);
    EXPECT_EQ(LevelRow(app, 1).FindChild("txtRandomLevelName").Text(), "Advanced");
    EXPECT_TRUE(Ticked(app, 0));
    EXPECT_TRUE(Ticked(app, 1));
    app.Tap(LevelRow(app, 1));
    EXPECT_FALSE(Ticked(app, 1));
    // The last ticked level stays ticked, and the learner is told why.
    app.Tap(LevelRow(app, 0));
    EXPECT_TRUE(Ticked(app, 0));
    EXPECT_TRUE(app.IsActive("alertPopup"));
    EXPECT_EQ(app.Text("txtAlertPopup"), "Keep at least one level ticked.");
    app.Advance(1.5);
    app.Tap("buttonStart_RandomLevels");
    drawn = TakeRandomTest(app);
    EXPECT_EQ(drawn.size(), 9);
    EXPECT_EQ(LevelsOf(drawn), QSet<QString>({"Basics"}));
    EXPECT_FALSE(app.IsActive("randomLevelsPopup"));
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: 1 of 2");

    app.Boot();
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: 1 of 2");
    EXPECT_EQ(app.Text("txtRandomTestDescription_HomeScreen"), "Ten questions drawn from Basics");
    app.Tap("buttonTestRandom_HomeScreen");
    EXPECT_EQ(LevelsOf(TakeRandomTest(app)), QSet<QString>({"Basics"}));

    // Ticking every level again is the whole course.
    OpenChooser(app);
    EXPECT_FALSE(Ticked(app, 1));
    app.Tap(LevelRow(app, 1));
    app.Tap("buttonStart_RandomLevels");
    EXPECT_EQ(LevelsOf(TakeRandomTest(app)), QSet<QString>({"Basics", "Advanced"}));
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: All");
    EXPECT_EQ(app.Text("txtRandomTestDescription_HomeScreen"),
              "Ten questions drawn from the whole course");
}

TEST(RandomLevels, ClosingTheChooserKeepsTheChoiceAndLevelsGoneFromTheCourseAreIgnored)
{
    AppHarness app(Course({{"Basics", 1, 9}, {"Middle", 2, 4}, {"Advanced", 3, 3}}));
    app.Boot();
    // Closed by the back key or beside the sheet, the chooser changes nothing.
    for (const bool backKey : {true, false}) {
        OpenChooser(app);
        app.Tap(LevelRow(app, 1));
        if (backKey)
            app.PressBack();
        else
            app.Tap("buttonBackdrop_RandomLevels");
        app.Advance(0.3);
        EXPECT_FALSE(app.IsActive("randomLevelsPopup")) << backKey;
        EXPECT_TRUE(app.IsActive("mainScreen")) << backKey;
        EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: All") << backKey;
    }
    OpenChooser(app);
    EXPECT_TRUE(Ticked(app, 1));
    app.Tap(LevelRow(app, 1));
    app.Tap("buttonStart_RandomLevels");
    EXPECT_EQ(LevelsOf(TakeRandomTest(app)), QSet<QString>({"Basics", "Advanced"}));
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: 2 of 3");
    EXPECT_EQ(app.Text("txtRandomTestDescription_HomeScreen"),
              "Ten questions drawn from Basics, Advanced");

    // A new course without Advanced: what is left of the choice counts.
    const auto withoutAdvanced = Course({{"Basics", 1, 9}, {"Middle", 2, 4}});
    app.OverrideAsset("Data.db", withoutAdvanced->DatabasePath());
    app.Boot();
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: 1 of 2");
    app.Tap("buttonTestRandom_HomeScreen");
    EXPECT_EQ(LevelsOf(TakeRandomTest(app)), QSet<QString>({"Basics"}));

    // None of the chosen levels is left: the whole course.
    const auto otherLevels = Course({{"Middle", 2, 4}, {"Extra", 4, 8}});
    app.OverrideAsset("Data.db", otherLevels->DatabasePath());
    app.Boot();
    EXPECT_EQ(app.Text("txtRandomLevels_HomeScreen"), "Levels: All");
    app.Tap("buttonTestRandom_HomeScreen");
    const QStringList drawn = TakeRandomTest(app);
    EXPECT_EQ(drawn.size(), 10);
    EXPECT_EQ(LevelsOf(drawn), QSet<QString>({"Middle", "Extra"}));
}
