#include "../PracticeFixtures.h"

#include <SQLiteCpp/Database.h>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>

// The app killed at one exact point of its writes: a trigger of the user database calls
// kill_point(), which every connection of this process knows and which kills the process once
// armed. The kill happens in a forked copy of the test, so the test goes on and starts the
// app again on what the killed one left.

using namespace PracticeFixtures;

namespace {
std::atomic<bool> armed{false};

void KillPoint(sqlite3_context* context, int /*count*/, sqlite3_value** /*values*/)
{
    if (armed)
        std::raise(SIGKILL);
    sqlite3_result_null(context);
}

int AddKillPoint(sqlite3* db, const char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    return sqlite3_create_function(db, "kill_point", 0, SQLITE_UTF8, nullptr, KillPoint, nullptr,
                                   nullptr);
}

// Every connection opened from now on, the app's among them.
void KnowTheKillPoint()
{
    static const bool added = [] {
        return sqlite3_auto_extension(reinterpret_cast<void (*)()>(AddKillPoint)) == SQLITE_OK;
    }();
    ASSERT_TRUE(added);
}

void TakeFirstExam(AppHarness& app, int right)
{
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.2);
    for (int i = 0; i < 10; ++i) {
        Answer(app, i < right ? 0 : 1);
        if (i < 9)
            Next(app);
    }
}

QString FirstExamScore(AppHarness& app)
{
    OpenTopic(app, 1);
    return ExamRow(app, 0).FindChild("txtButtonExamScore").Text();
}

// The finished passes of the first exam, as "right/of".
QStringList FinishedPasses(AppHarness& app)
{
    SQLite::Database db(app.DataFile("UserDB.db").toStdString());
    SQLite::Statement query(db, "select TestRunScore || '/' || TestRunCount from "
                                "Table_TestRun_UserDB where TestKind = 'topicTest' and TestID = 1 "
                                "and TestRunState = 1 order by TestRunID");
    QStringList passes;
    while (query.executeStep())
        passes << QString::fromStdString(query.getColumn(0).getString());
    return passes;
}
} // namespace

TEST(KillAtTheScore, APassIsNeverFinishedWithoutItsScore)
{
    KnowTheKillPoint();
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    app.Boot();
    TakeFirstExam(app, 1);
    app.Tap("buttonNext");
    app.Advance(2.0);
    app.Shutdown();
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        db.exec("create trigger killAtTheScore before update on Table_Exam_UserDB "
                "begin select kill_point(); end");
    }

    // The second pass, 4 right, killed as its score is written.
    app.Boot();
    TakeFirstExam(app, 4);
    EXPECT_EXIT(
        {
            armed = true;
            app.Tap("buttonNext");
            app.Advance(2.0);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    app.Shutdown();
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        db.exec("drop trigger killAtTheScore");
    }

    // Neither the pass nor its score was kept: the list keeps the first score and the pass is
    // offered again.
    app.Boot();
    app.Frames(2);
    EXPECT_EQ(FinishedPasses(app), QStringList{"1/10"});
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtConfirmTitle"), "Continue your test?");
    app.Tap("buttonNo");
    app.Advance(0.2);
    EXPECT_EQ(FirstExamScore(app), "10%");
}
