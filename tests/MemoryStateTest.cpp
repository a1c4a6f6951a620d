#include "PracticeFixtures.h"
#include "data/DataService.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

// The memory state each answer keeps for its question, through the real skin, on the days the
// device's clock gives.

using namespace PracticeFixtures;

namespace {
class MemoryState : public ::testing::Test
{
protected:
    void SetUp() override { app.Boot(); }

    // Takes the first exam of "Counts" (ten questions, the first option right) on the day
    // `day` after the start, every answer right or every one wrong, and comes back home.
    void TakeFirstExam(int day, bool right)
    {
        app.Device().now = start.addDays(day);
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        app.Advance(0.2);
        for (int i = 0; i < 10; ++i) {
            Answer(app, right ? 0 : 1);
            Next(app);
        }
        ASSERT_TRUE(app.IsActive("bodyResultScreen"));
        QuitResultToHome(app);
    }
    QList<Table_Memory_UserDB> States()
    {
        return DataService(app.App().Files(), "UserDB.db").GetDataAllMemory_UserDB();
    }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    const QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
};
} // namespace

// Wrong on the first day, right the next day and two days later: the states and due days of
// the reference table's history "wrong then right on the due days".
TEST_F(MemoryState, EachAnswerKeepsTheStateAndTheDueDayOfItsQuestion)
{
    struct Step
    {
        int day;
        bool right;
        double stability, difficulty;
        const char* due;
    };
    for (const Step& step : {Step{0, false, 0.212, 6.4133, "2026-03-15"},
                             Step{1, true, 1.88678762, 6.40211507, "2026-03-17"},
                             Step{3, true, 6.26916146, 6.39094132, "2026-03-23"}}) {
        TakeFirstExam(step.day, step.right);
        const QList<Table_Memory_UserDB> states = States();
        ASSERT_EQ(states.size(), 10) << "day " << step.day;
        for (const Table_Memory_UserDB& state : states) {
            EXPECT_NEAR(state.MemoryStability, step.stability, 1e-6) << "day " << step.day;
            EXPECT_NEAR(state.MemoryDifficulty, step.difficulty, 1e-6) << "day " << step.day;
            EXPECT_EQ(state.MemoryDue, step.due) << "day " << step.day;
            EXPECT_EQ(state.MemoryLastReview.left(10),
                      start.addDays(step.day).date().toString(Qt::ISODate));
        }
    }
}

// A file kept by a version without memory states gets them at the next start, by replaying its
// answers in order: the same states the answers would have kept.
TEST_F(MemoryState, OlderFilesGetTheirStatesByReplayingTheirAnswers)
{
    TakeFirstExam(0, false);
    TakeFirstExam(0, true);
    TakeFirstExam(5, true);
    const QList<Table_Memory_UserDB> kept = States();
    ASSERT_EQ(kept.size(), 10);
    for (const char* older :
         {"drop table Table_Memory_UserDB", "delete from Table_Memory_UserDB"}) {
        app.Shutdown();
        {
            SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
            db.exec(older);
        }
        app.Boot();
        app.Frames(2);
        const QList<Table_Memory_UserDB> replayed = States();
        ASSERT_EQ(replayed.size(), kept.size()) << older;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(replayed[i].ExerciseID, kept[i].ExerciseID) << older;
            EXPECT_DOUBLE_EQ(replayed[i].MemoryStability, kept[i].MemoryStability) << older;
            EXPECT_DOUBLE_EQ(replayed[i].MemoryDifficulty, kept[i].MemoryDifficulty) << older;
            EXPECT_EQ(replayed[i].MemoryLastReview, kept[i].MemoryLastReview) << older;
            EXPECT_EQ(replayed[i].MemoryDue, kept[i].MemoryDue) << older;
        }
    }
}

TEST_F(MemoryState, ARepairedFileKeepsTheStates)
{
    TakeFirstExam(0, true);
    app.Shutdown();
    {
        // A due day no replay would give, and a table of other columns than the app's, which
        // makes the file one to repair.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        db.exec("update Table_Memory_UserDB set MemoryDue = '2030-01-01'; alter table "
                "Table_Favorite_UserDB drop column ExercisePath");
    }
    app.Boot();
    app.Frames(2);
    EXPECT_GE(app.LogCount("Kept 1 results, 0 favorites and 10 answers in the new UserDB.db"), 1);
    const QList<Table_Memory_UserDB> states = States();
    ASSERT_EQ(states.size(), 10);
    for (const Table_Memory_UserDB& state : states)
        EXPECT_EQ(state.MemoryDue, "2030-01-01");
}
