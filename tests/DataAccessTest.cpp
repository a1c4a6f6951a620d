#include "PracticeFixtures.h"
#include "StatementRecorder.h"
#include "data/DataService.h"
#include "shell/GameController.h"

#include <QFile>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
int RowsReturned(const QList<StatementRecorder::Statement>& statements)
{
    int rows = 0;
    for (const StatementRecorder::Statement& statement : statements)
        rows += statement.rows;
    return rows;
}

// A user database made apart from the app, holding one stored result of exam 1.
void WriteUserDatabaseWithResult(const QString& path, int count, int score)
{
    // Built under another name and moved into place once its connection is closed, so the app's
    // path gets a finished file.
    const QString made = path + QStringLiteral(".made");
    {
        SQLite::Database db(made.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("create table Table_Exam_UserDB (ExamID integer primary key not null, ExamCount "
                "integer, ExamScore integer)");
        db.exec("insert into Table_Exam_UserDB values (1, " + std::to_string(count) + ", " +
                std::to_string(score) + ")");
    }
    // The write-ahead log and its index belong to the old database and must not be left beside the
    // new one. The old file has to go as well, because QFile::rename does not overwrite.
    for (const char* part : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(part));
    ASSERT_TRUE(QFile::rename(made, path));
}
} // namespace

// Each database is opened at start-up (its damage check, then the kept connection) and never
// again in a run, whatever the learner does; a new run on the same data folder opens its own and
// reads the files as they are then.
TEST(DataAccess, EachDatabaseOpensOncePerRunAndANewRunReadsItsFilesAfresh)
{
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    for (const int run : {1, 2}) {
        // A new recorder for each pass, so its list of opened files starts empty.
        StatementRecorder recorder;
        app.Boot();
        const QStringList atStart = recorder.opened;
        EXPECT_LE(atStart.count("Data.db"), 2) << atStart.join(", ").toStdString();
        EXPECT_LE(atStart.count("UserDB.db"), 2) << atStart.join(", ").toStdString();
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        app.Advance(0.1);
        app.Tap("buttonBookmark_TestScreen");
        app.Advance(0.1);
        for (int i = 0; i < app.App().Game().tempCountExercise; ++i) {
            Answer(app, 0);
            Next(app);
        }
        ASSERT_TRUE(app.IsActive("bodyResultScreen"));
        ScrollResultsToEnd(app);
        QuitResultToHome(app);
        OpenTopic(app, 1);
        EXPECT_EQ(ExamRow(app, 0).FindChild("txtButtonExamScore").Text(), "100%") << run;
        // The list must not have grown while an exam was taken, its result stored and the exam
        // list shown again.
        EXPECT_EQ(recorder.opened, atStart) << recorder.opened.join(", ").toStdString();

        app.Shutdown();
        // A score of 3 out of 10 must show as 30%, in place of the 100% just earned.
        WriteUserDatabaseWithResult(app.DataFile("UserDB.db"), 10, 3);
        app.Boot();
        OpenTopic(app, 1);
        EXPECT_EQ(ExamRow(app, 0).FindChild("txtButtonExamScore").Text(), "30%") << run;
    }
}

TEST(DataAccess, TheExamListReadsAllItsStoredResultsInOneQuery)
{
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    StatementRecorder recorder;
    app.Boot();
    {
        DataService user(app.App().Files(), DataService::UserDatabase);
        // Exams 1 and 3 get results of 7 out of 10 and 7 out of 7. Exam 2 gets none, so its empty
        // text leaves two spaces between 70% and 100% below, and the query returns two rows.
        user.InsertExam_UserDB(1, 10, 7);
        user.InsertExam_UserDB(3, 7, 7);
    }
    // Drops the statements of the start-up and of the inserts, so that just those of opening the
    // topic are counted.
    recorder.statements.clear();
    OpenTopic(app, 1);
    EXPECT_EQ(app.Rows("wrapButtonExam",
                       [](const View& row) { return row.FindChild("txtButtonExamScore").Text(); })
                  .join(QLatin1Char(' ')),
              "70%  100%");
    const auto reads = recorder.On("UserDB.db", "from \"Table_Exam_UserDB\"");
    EXPECT_EQ(reads.size(), 1);
    EXPECT_EQ(RowsReturned(reads), 2);
}

// The draw picks positions in table order, as ever, but reads the texts of the drawn
// exercises only.
TEST(DataAccess, ARandomDrawReadsOnlyTheDrawnExercises)
{
    QString exercises;
    // The ids are out of order so that a position in the table differs from a position by id.
    for (const int id : {30, 10, 20, 50, 40})
        exercises +=
            QStringLiteral("question: Q%1\nid: %1\nA: right\nB: wrong\nanswer: A\n").arg(id);
    AppHarness app(FixtureCourse::FromText(
        {{"01.level", "level: L\nid: 1\ntopic: T\nid: 1\nexam:\nid: 1\n" + exercises}}));
    StatementRecorder recorder;
    app.Boot();
    GameController& game = app.App().Game();
    game.countExercisesRandomTest = 3;
    // Position 0 is exercise 30 and position 2 is exercise 20; the second 2 repeats a drawn
    // exercise and is passed over, and 1 gives exercise 10. Three exercises thus use up four
    // numbers.
    app.Device().randomQueue = {0, 2, 2, 1};
    app.Tap("buttonTestRandom_HomeScreen");
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_EQ(game.listRandomExerciseID, QList<int>({30, 20, 10}));
    EXPECT_EQ(app.Text("TextQuestion"), "Q30");
    EXPECT_EQ(RowsReturned(recorder.On("Data.db", "\"ExerciseQuestion\"")), 3);
}

// A draw from the whole course finds the exercises drawn by their place in the table: it reads
// neither the ids of every exercise nor every exam, on a course of any size.
TEST(DataAccess, ARandomDrawOnTheWholeCourseReadsOnlyTheRowsItDraws)
{
    QString exams;
    for (int exam = 1; exam <= 6; ++exam) {
        exams += QStringLiteral("exam:\nid: %1\n").arg(exam);
        for (int n = 0; n < 10; ++n) {
            const int id = 100 - (exam - 1) * 10 - n;
            exams +=
                QStringLiteral("question: Q%1\nid: %1\nA: right\nB: wrong\nanswer: A\n").arg(id);
        }
    }
    AppHarness app(
        FixtureCourse::FromText({{"01.level", "level: L\nid: 1\ntopic: T\nid: 1\n" + exams}}));
    StatementRecorder recorder;
    app.Boot();
    GameController& game = app.App().Game();
    game.countExercisesRandomTest = 3;
    app.Device().randomQueue = {0, 59, 30};
    recorder.statements.clear();
    app.Tap("buttonTestRandom_HomeScreen");
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_EQ(game.listRandomExerciseID, QList<int>({100, 41, 70}));
    EXPECT_EQ(app.Text("TextQuestion"), "Q100");
    EXPECT_LE(RowsReturned(recorder.On("Data.db", "")), 12);
}
