/*
 * Checks how the app behaves when its data folder cannot be written to. The first part runs the
 * app inside the test on a small disk mounted over its data folder: a test is begun with space
 * left, the disk is filled before the last answer, and after space is freed the stored data is
 * compared and the same steps are repeated. The second part starts the built app as a process of
 * its own on a folder that is full, too small or read-only, and reads its exit code and error
 * output. Where the small disk cannot be mounted, the tests are skipped.
 */
#include "AppProcess.h"
#include "PracticeFixtures.h"
#include "SmallDisk.h"
#include "data/DataService.h"
#include "platform/PreferenceStore.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"

#include <QProcess>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <memory>

using namespace PracticeFixtures;

namespace {
// The app on a data folder of a few MiB that a filler file can make full.
class DiskFull : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Mounted before Boot, so that the files the app creates there lie on the 8 MiB disk and
        // not beneath it.
        disk = std::make_unique<SmallDisk>(app.DataDir(), 8 << 20);
        if (!disk->Mounted())
            GTEST_SKIP() << disk->Why().toStdString();
        app.Boot();
    }
    void TearDown() override
    {
        // The app ends before its disk goes. This also runs after a skip in SetUp, when the app
        // was never booted.
        app.Shutdown();
        disk.reset();
    }
    GameController& Game() { return app.App().Game(); }
    // Reads the stored row through a connection of its own, so the tests see the database and not
    // what the app holds in memory. Callers use the result unchecked, so the row must exist.
    std::optional<Table_Exam_UserDB> Stored(int examID)
    {
        DataService user(app.App().Files(), "UserDB.db");
        return user.GetDataExamByExamID_UserDB(examID);
    }
    bool Favorite(int exerciseID)
    {
        DataService user(app.App().Files(), "UserDB.db");
        return user.GetDataFavoriteByExerciseID_UserDB(exerciseID).has_value();
    }
    void AnswerAll(int from)
    {
        for (int i = from; i < Game().tempCountExercise; ++i) {
            Answer(app, 0);
            Next(app);
        }
    }
    QString Full() const
    {
        return QStringLiteral("The data folder %1 is full.").arg(app.DataDir());
    }
    // The result page as the learner needs it: a row per question, a phrase, the score and the
    // buttons.
    void ExpectCompleteResult(const QString& percent)
    {
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(app.IsActive("bodyResultScreen"));
        const View results = app.Find("wrapTestResultContent");
        int shown = 0;
        // Only active children count as rows, each adding 1.
        for (int i = 0; i < results.ChildCount(); ++i)
            shown += results.Child(i).IsActive();
        EXPECT_EQ(shown, 10);
        EXPECT_EQ(results.Child(0).FindChild("txtQuestionResultItem").Text(), "E2 1");
        EXPECT_FALSE(app.Text("TextCongralution_Result").isEmpty());
        app.Advance(2.0);
        EXPECT_EQ(app.Text("TextPercentScore_Result"), percent);
        // The buttons are checked for being on screen, so the list is scrolled to its end first.
        ScrollResultsToEnd(app);
        for (const char* button : {"buttonReplay_Result", "buttonQuit_Result", "buttonNextExam"})
            EXPECT_TRUE(app.Find(button).IsShownOnScreen()) << button;
    }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    std::unique_ptr<SmallDisk> disk;
};

// Gives "ok" for a sound database, otherwise the first problem found, since only the first row is
// read.
QString QuickCheck(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return QString::fromStdString(db.execAndGet("PRAGMA quick_check").getString());
}
} // namespace

TEST_F(DiskFull, TheResultScreenStaysCompleteTellsWhyAndTheNextWriteAfterFreeingWorks)
{
    {
        // Exam 2 starts with a stored score of 5: it must still be 5 after the failed save and
        // become 10 after the later one. The block closes this connection before the app goes on.
        DataService user(app.App().Files(), "UserDB.db");
        user.InsertExam_UserDB(2, 10, 5);
    }
    PreferenceStore& preferences = app.App().Preferences();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 1));
    // Nine of the ten answers are given while there is space, so the tenth and the result meet the
    // full disk.
    for (int i = 0; i < 9; ++i) {
        Answer(app, 0);
        Next(app);
    }
    disk->Fill();
    Answer(app, 0);
    // The answer is not kept; the learner is told and goes on.
    EXPECT_EQ(
        app.Text("txtAlertPopup").toStdString(),
        ("Your answers could not be saved, but you can finish the test. " + Full()).toStdString());
    Next(app);

    ExpectCompleteResult("100%");
    EXPECT_TRUE(app.Find("TextNotSaved_Result").IsShownOnScreen());
    EXPECT_EQ(app.Text("TextNotSaved_Result").toStdString(),
              ("This result could not be saved. " + Full()).toStdString());

    // A bookmark on the full disk is refused, said so, and its icon stays.
    const View row = app.Find("wrapTestResultContent").Child(0);
    const QString icon = row.FindChild("buttonBookmarkIcon").Picture();
    app.Tap(row.FindChild("buttonBookmark"));
    EXPECT_EQ(app.Text("txtAlertPopup"), "Could not save this change to your favorites. " + Full());
    EXPECT_EQ(row.FindChild("buttonBookmarkIcon").Picture(), icon);
    app.Advance(1.5);

    // So is a switch of the settings.
    app.Tap("buttonSetting");
    app.Advance(0.5);
    app.Tap("buttonSound_Setting");
    EXPECT_EQ(app.Text("txtAlertPopup"), "Could not save this setting. " + Full());
    EXPECT_EQ(app.Find("buttonSoundIcon").Picture(), "icon:toggle_on");
    // The default is 1 as well, so a setting that was never stored also reads as on.
    EXPECT_EQ(preferences.GetInt("settingSoundOnOff", 1), 1);
    app.Advance(1.5);
    app.Tap("buttonSetting");
    app.Advance(0.5);

    disk->Free();
    // Nothing stored was changed, and no file is damaged.
    EXPECT_EQ(Stored(2)->ExamScore, 5);
    EXPECT_FALSE(Favorite(Game().myListExercise[0].exerciseId));
    EXPECT_EQ(QuickCheck(app.DataFile("UserDB.db")), "ok");
    // Starting again on the same folder shows what a new start finds there. The preferences are
    // fetched anew after it.
    app.Boot();
    EXPECT_EQ(app.App().Preferences().GetInt("settingSoundOnOff", 1), 1);
    // The end of that test could not be kept either, so it is offered again; no declines it.
    app.Frames(2);
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    app.Tap("buttonNo");

    // With space again, every write goes through.
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 1));
    AnswerAll(0);
    ExpectCompleteResult("100%");
    EXPECT_FALSE(app.Find("TextNotSaved_Result").IsShownOnScreen());
    EXPECT_EQ(Stored(2)->ExamScore, 10);
    const View again = app.Find("wrapTestResultContent").Child(0);
    app.Tap(again.FindChild("buttonBookmark"));
    EXPECT_EQ(app.Text("txtAlertPopup"), "Added to favorites");
    EXPECT_TRUE(Favorite(Game().myListExercise[0].exerciseId));
    app.Tap("buttonSetting");
    app.Advance(0.5);
    app.Tap("buttonSound_Setting");
    EXPECT_EQ(app.Find("buttonSoundIcon").Picture(), "icon:toggle_off");
    // 0 cannot come from the default of 1, so this proves the switch was kept.
    EXPECT_EQ(app.App().Preferences().GetInt("settingSoundOnOff", 1), 0);
}

namespace {
struct StartCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    qint64 diskBytes;
    SmallDisk::Access access;
    bool fill;
    const char* words;
    const char* advice;
};

// GoogleTest finds this through the namespace of StartCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

const StartCase kStartCases[] = {
    {"Full", 1 << 20, SmallDisk::Access::ReadWrite, true, "is full.",
     "Free some space on this device"},
    // The course's copy runs out of space part-way, and what it wrote is gone again.
    {"SmallerThanTheCourse", 512 << 10, SmallDisk::Access::ReadWrite, false, "is full.",
     "Free some space on this device"},
    {"ReadOnly", 1 << 20, SmallDisk::Access::ReadOnly, false, "is read-only.",
     "Make sure this folder may be written to"},
};

class DataFolderAtStart : public ::testing::TestWithParam<StartCase>
{
};
} // namespace

TEST_P(DataFolderAtStart, ANewInstallThatCannotStartSaysWhatIsWrongAndWhere)
{
    // Destruction runs in reverse: the process is killed if it still runs, then the disk goes,
    // then the folder is removed.
    QTemporaryDir folder;
    SmallDisk disk(folder.path(), GetParam().diskBytes, GetParam().access);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why().toStdString();
    if (GetParam().fill)
        disk.Fill();
    QProcess app;
    StartAppProcess(app, {"--self-test", "--data-dir", folder.path()});
    ASSERT_TRUE(app.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(app.readAllStandardError());
    // 1: the window that says so was shown.
    EXPECT_EQ(app.exitCode(), 1);
    // For the case Full this looks for "The data folder <path> is full. Free some space on this
    // device"; more text may follow.
    EXPECT_TRUE(error.contains(QStringLiteral("practice could not start: The data folder %1 %2 %3")
                                   .arg(folder.path(), GetParam().words, GetParam().advice)))
        << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryCase, DataFolderAtStart, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });
