#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "platform/PreferenceStore.h"
#include "shell/Palette.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

// Every answer is kept as it is given, and a test the app was stopped in is offered at the next
// start, to be taken up where it stopped or dropped.

using namespace PracticeFixtures;

namespace {
class Resume : public ::testing::Test
{
protected:
    void SetUp() override { app.Boot(); }

    // Starts the first exam of "Counts" (ten questions, the first option right) and answers
    // right, wrong, right.
    void AnswerThreeOfTheFirstExam()
    {
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        // Options count from 0 here but from 1 in the answers table, so 0, 1, 0 is stored as 1, 2,
        // 1.
        for (int option : {0, 1, 0}) {
            Answer(app, option);
            // Moving on after the third answer as well leaves the test standing at question 4,
            // still unanswered.
            Next(app);
        }
    }
    // The app closed mid-test and started again; the offer is made once the start is done.
    void Restart()
    {
        app.Shutdown();
        app.Boot();
        app.Frames(2);
    }
    bool Offered() const
    {
        // The title is compared too, because the same popup also asks other questions, such as the
        // one on leaving a test.
        return app.IsActive("confirmPopup") && app.Text("txtConfirmTitle") == "Continue your test?";
    }
    // Says yes to the offer when it is made; false when none is.
    [[nodiscard]] bool TakeUpTheOffer()
    {
        // The ASSERT macros need a function returning void, so the outcome is returned and the
        // caller asserts it.
        if (!Offered())
            return false;
        app.Tap("buttonYes");
        app.Advance(0.3);
        return true;
    }
    // The answers table as text: exercise, kind, test, pass, option, right, moment.
    QStringList Answers()
    {
        // A connection of its own, read-only by default in SQLiteCpp, shows what has reached the
        // database and not what the app holds in memory. Ordering by AnswerID lets callers skip
        // earlier rows by position.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString());
        SQLite::Statement query(db, "select ExerciseID, TestKind, TestID, TestRunID, AnswerOption, "
                                    "AnswerRight, AnswerMoment from Table_Answer_UserDB order by "
                                    "AnswerID");
        QStringList rows;
        while (query.executeStep()) {
            QStringList values;
            for (int c = 0; c < query.getColumnCount(); ++c)
                values << QString::fromStdString(query.getColumn(c).getString());
            rows << values.join(' ');
        }
        return rows;
    }
    std::optional<Table_Exam_UserDB> Stored(int examID)
    {
        // Empty when the exam has no stored result, so callers check it before reading the score.
        return DataService(app.App().Files(), "UserDB.db").GetDataExamByExamID_UserDB(examID);
    }
    QList<Rgba> ResultMarkers()
    {
        QList<Rgba> markers;
        const View rows = app.Find("wrapTestResultContent");
        // The walk ends at the first inactive row, so a gap among the rows would show up as a list
        // that is too short.
        for (int i = 0; i < rows.ChildCount() && rows.Child(i).IsActive(); ++i)
            markers << rows.Child(i).FindChild("imgTrueFalseBackground").Color();
        return markers;
    }

    // GoogleTest builds a new fixture for each test, so each has its own harness; Restart reuses
    // this one and therefore finds the same data again.
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};

} // namespace

TEST_F(Resume, EveryAnswerIsKeptAsItIsGivenWithQuickResultsOnOrOff)
{
    // Both rounds run on one database: the second adds to what the first left, which is why its
    // pass number is 2 and its rows start at index 3.
    for (int quick : {1, 0}) {
        SCOPED_TRACE(quick);
        app.App().Preferences().SetInt("settingQuickResultOnOff", quick);
        app.Boot();
        app.Frames(2);
        // The first pass, stopped, is offered again at the second start; declined, its answers
        // stay as they are.
        ASSERT_EQ(Offered(), quick == 0);
        if (quick == 0)
            app.Tap("buttonNo");
        AnswerThreeOfTheFirstExam();
        const QString pass = quick ? "1" : "2";
        const QString at = "2026-03-14T09:30:00.000";
        // The second row reads: exercise 2, exam 1, option 2 chosen, 0 for wrong. The rows are
        // checked while the test is still open, so answers may not be held back until it ends.
        EXPECT_EQ(Answers().mid(quick ? 0 : 3),
                  QStringList({"1 topicTest 1 " + pass + " 1 1 " + at,
                               "2 topicTest 1 " + pass + " 2 0 " + at,
                               "3 topicTest 1 " + pass + " 1 1 " + at}));
    }
}

TEST_F(Resume, AStoppedExamIsTakenUpAtItsNextQuestionWithItsAnswers)
{
    AnswerThreeOfTheFirstExam();
    Restart();
    ASSERT_TRUE(TakeUpTheOffer());

    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_EQ(app.Text("txtName_Header"), "Exam 1");
    EXPECT_EQ(app.Text("TextCountNumber"), "4/10");
    EXPECT_EQ(app.Text("TextQuestion"), "E1 4");
    EXPECT_EQ(app.Text("TextNumbCorrect"), "2");
    EXPECT_EQ(app.Text("TextNumbIncorrect"), "1");
    // The bar follows the questions answered, 3 of 10, and not the right ones, which would give
    // 0.2.
    EXPECT_NEAR(app.Find("processBarCountTrue").FillAmount(), 0.3f, 1e-6);
    // The seven questions left are all answered right, which makes 2 + 7 = 9 right and keeps the 1
    // wrong from before the restart.
    for (int i = 3; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }

    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    EXPECT_EQ(app.Text("TextNumbCorrect_Result"), "9");
    EXPECT_EQ(app.Text("TextNumbIncorrect_Result"), "1");
    const Rgba right = Palette::Current().accent, wrong = Palette::Current().danger;
    // The order matters as much as the totals: the wrong answer must still belong to the second
    // question.
    EXPECT_EQ(ResultMarkers(),
              QList<Rgba>({right, wrong, right, right, right, right, right, right, right, right}));
    // Looks at question 2 and its second option, the one tapped before the restart: the chosen
    // option has to come back, not just whether it was right.
    const View second = app.Find("wrapTestResultContent").Child(1).FindChild("wrapItemAnswer");
    EXPECT_EQ(second.Child(1).FindChild("iconTrueFalse_Image").Picture(), "icon:cancel");
    ASSERT_TRUE(Stored(1));
    EXPECT_EQ(Stored(1)->ExamScore, 9);
    // 3 answers from before and 7 from after the restart; taking up a test must not store the
    // earlier ones again.
    EXPECT_EQ(Answers().size(), 10);

    // A finished test is not offered again.
    Restart();
    EXPECT_FALSE(app.IsActive("confirmPopup"));
}

TEST_F(Resume, AKilledAppLeavesItsAnswersOnDiskForTheNextStart)
{
    AnswerThreeOfTheFirstExam();
    // The files as a kill leaves them: the app still running, nothing closed or checkpointed.
    AppHarness next{FixtureCourse::FromText({{"01.level", Course()}})};
    const QDir folder(app.DataDir());
    // Every file is copied, so that whatever SQLite keeps beside the database comes along; answers
    // could still be in such a file. QFile::copy does not overwrite, so this has to happen before
    // next.Boot creates files of the same names.
    for (const QString& name : folder.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(folder.filePath(name), next.DataFile(name))) << name.toStdString();
    next.Boot();
    next.Frames(2);
    ASSERT_TRUE(next.IsActive("confirmPopup"));
    next.Tap("buttonYes");
    next.Advance(0.3);
    EXPECT_EQ(next.Text("TextCountNumber"), "4/10");
    EXPECT_EQ(next.Text("TextNumbCorrect"), "2");
    EXPECT_EQ(next.Text("TextNumbIncorrect"), "1");
}

TEST_F(Resume, DecliningDropsTheTestForGood)
{
    AnswerThreeOfTheFirstExam();
    Restart();
    ASSERT_TRUE(Offered());
    app.Tap("buttonNo");
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_TRUE(app.IsActive("mainScreen"));
    // A dropped test leaves no exam result, although three of its questions were answered.
    EXPECT_FALSE(Stored(1));
    // The second restart shows that the refusal itself was kept and the popup was not merely
    // closed.
    Restart();
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    // Its answers stay kept.
    EXPECT_EQ(Answers().size(), 3);
}

TEST_F(Resume, LeavingATestOrAChangedCourseMakesNoOffer)
{
    // Left through the exit question: nothing to take up.
    AnswerThreeOfTheFirstExam();
    app.PressBack();
    app.Frames(1);
    app.Tap("buttonYes");
    app.Advance(0.2);
    Restart();
    EXPECT_FALSE(app.IsActive("confirmPopup"));

    // Stopped in a test whose exam no longer asks those questions.
    AnswerThreeOfTheFirstExam();
    {
        // The inner block closes this connection before the app is started again.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        // The stored question list now names exercise 99, which the exam does not have, so the
        // pass no longer fits the course.
        db.exec("update Table_TestRun_UserDB set TestExerciseIDs = '1,2,3,99' where "
                "TestRunState = 0");
        db.exec("update Table_Answer_UserDB set ExerciseID = 99 where 0");
    }
    Restart();
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    // Once found unfit, the pass must stay unoffered at later starts too.
    Restart();
    EXPECT_FALSE(app.IsActive("confirmPopup"));
}

TEST_F(Resume, AStoppedRandomTestIsTakenUpWithTheSameQuestions)
{
    app.Tap("buttonTestRandom_HomeScreen");
    app.Advance(0.2);
    QStringList asked;
    for (int i = 0; i < 2; ++i) {
        asked << app.Text("TextQuestion");
        Answer(app, 0);
        Next(app);
    }
    // The draw is random, so the expected question has to be read before the restart. Seeing it
    // again shows that the drawn list was stored and not drawn anew.
    const QString third = app.Text("TextQuestion");
    Restart();
    ASSERT_TRUE(TakeUpTheOffer());
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_EQ(app.Text("txtName_Header"), "Random test");
    EXPECT_EQ(app.Text("TextCountNumber"), "3/10");
    EXPECT_EQ(app.Text("TextQuestion"), third);
    EXPECT_EQ(app.Text("TextNumbCorrect"), "2");
}

TEST_F(Resume, AnOlderUserDatabaseKeepsItsScoresAndFavoritesAndGainsTheAnswers)
{
    {
        DataService user(app.App().Files(), "UserDB.db");
        // Exam 2 with 10 questions and 8 right, which the topic screen shows further down as 80%.
        user.InsertExam_UserDB(2, 10, 8);
        Table_Favorite_UserDB favorite;
        favorite.ExerciseID = 5;
        favorite.ExerciseQuestion = "A kept question";
        favorite.ExerciseStatus = true;
        favorite.ExerciseDate = "09:00 - 01/01/2024";
        user.InsertFavorite_UserDB(favorite);
    }
    app.Shutdown();
    {
        // As a file of an earlier version: the three tables only.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        db.exec("drop table Table_Answer_UserDB; drop table Table_TestRun_UserDB; drop table "
                "Table_Mastery_UserDB");
    }
    app.Boot();
    DataService user(app.App().Files(), "UserDB.db");
    EXPECT_TRUE(user.TableExists("Table_Answer_UserDB"));
    EXPECT_TRUE(user.TableExists("Table_TestRun_UserDB"));
    EXPECT_TRUE(user.TableExists("Table_Mastery_UserDB"));
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(2)->ExamScore, 8);
    // Asserted, not just expected, because the next line reads through the optional.
    ASSERT_TRUE(user.GetDataFavoriteByExerciseID_UserDB(5));
    EXPECT_EQ(user.GetDataFavoriteByExerciseID_UserDB(5)->ExerciseQuestion, "A kept question");
    OpenTopic(app, 1);
    EXPECT_EQ(ExamRow(app, 1).FindChild("txtButtonExamScore").Text(), "80%");
    app.Tap(ExamRow(app, 0));
    Answer(app, 0);
    // The answers table was dropped above, so the single row is the answer just given: the new
    // table is in use, not merely present.
    EXPECT_EQ(Answers().size(), 1);
}

TEST_F(Resume, PassesKeptBeforeTheirScoreColumnsExistedAreTakenUpAndScored)
{
    AnswerThreeOfTheFirstExam();
    app.Shutdown();
    {
        // The passes table as the first version with answers made it.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        // SQLite drops one column per alter statement, hence the loop.
        for (const char* column : {"TestRunEnded", "TestRunScore", "TestRunCount"})
            db.exec(std::string("alter table Table_TestRun_UserDB drop column ") + column);
    }
    app.Boot();
    app.Frames(2);
    // Missing columns must be added to the file in place; a file with "damaged" in its name would
    // mean it had been treated as broken.
    EXPECT_TRUE(QDir(app.DataDir()).entryList({"*damaged*"}).isEmpty());
    ASSERT_TRUE(TakeUpTheOffer());
    for (int i = 3; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }
    ASSERT_TRUE(Stored(1));
    EXPECT_EQ(Stored(1)->ExamScore, 9);
    const QList<ScoreOfDay> days =
        DataService(app.App().Files(), "UserDB.db").GetDataScoresByDay_UserDB();
    // The pass was begun without score columns, yet its day must count all ten answers: 2 right
    // from before the upgrade plus 7 after it, 9 of 10.
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].right, 9);
    EXPECT_EQ(days[0].count, 10);
}

TEST_F(Resume, AnswersKeptBeforeMasteryRowsExistedCountInTheProgress)
{
    // Exam 1 with its second and fifth answers wrong, kept by a version without mastery rows.
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    for (int i = 0; i < 10; ++i) {
        // Indexes 1 and 4 are the second and fifth questions; the other eight are answered right.
        Answer(app, i == 1 || i == 4 ? 1 : 0);
        Next(app);
    }
    app.Shutdown();
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        // Only the derived rows go. The answers stay, and the next Boot has to build the mastery
        // rows from them again.
        db.exec("drop table Table_Mastery_UserDB");
    }
    app.Boot();
    app.Frames(2);
    const QList<Table_Mastery_UserDB> rows =
        DataService(app.App().Files(), "UserDB.db").GetDataAllMastery_UserDB();
    ASSERT_EQ(rows.size(), 10);
    int mastered = 0;
    for (const Table_Mastery_UserDB& row : rows) {
        EXPECT_EQ(row.ExamID, 1);
        mastered += row.Mastered() ? 1 : 0;
    }
    // One right answer is enough to count as mastered, so 8 of the 10 rows do, and the home screen
    // is left with 10 - 8 = 2 to learn again.
    EXPECT_EQ(mastered, 8);
    EXPECT_EQ(app.Text("txtMistakesDescription_HomeScreen"), "2 questions to learn again");
}

TEST_F(Resume, ARepairedUserDatabaseKeepsTheAnswersAndTheStoppedTest)
{
    AnswerThreeOfTheFirstExam();
    app.Shutdown();
    {
        // A table of other columns than the app's makes the file one to repair.
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        db.exec("alter table Table_Favorite_UserDB drop column ExercisePath");
    }
    app.Boot();
    app.Frames(2);
    EXPECT_EQ(Answers().size(), 3);
    // No test was finished and no favorite stored, so the three answers are all there is to carry
    // over.
    EXPECT_GE(app.LogCount("Kept 0 results, 0 favorites and 3 answers in the new UserDB.db"), 1);
    // Three different exercises were answered, and each has one mastery row.
    EXPECT_EQ(DataService(app.App().Files(), "UserDB.db").GetDataAllMastery_UserDB().size(), 3);
    ASSERT_TRUE(TakeUpTheOffer());
    EXPECT_EQ(app.Text("TextCountNumber"), "4/10");
}

// Each answer keeps its exercise's mastery row as a replay of the answers would: right ones in a
// row since the last wrong one, and the wrong ones counted.
TEST(AnswerQueries, MasteryFollowsEveryAnswerAndScoresAddUpPerDayOfFinishedTests)
{
    AppHarness app;
    app.Boot();
    DataService user(app.App().Files(), "UserDB.db");
    struct Given
    {
        int exercise;
        bool right;
        int run;
    };
    Table_TestRun_UserDB pass;
    pass.TestKind = "randomTest";
    pass.TestID = -1;
    const int first = user.StartTestRun_UserDB(pass), second = user.StartTestRun_UserDB(pass),
              left = user.StartTestRun_UserDB(pass);
    const Given given[] = {{7, false, first},  {8, true, first}, {7, true, second},
                           {9, false, second}, {7, true, left},  {9, true, left}};
    for (const Given& g : given) {
        Table_Answer_UserDB answer;
        answer.ExerciseID = g.exercise;
        answer.TestKind = "randomTest";
        answer.TestID = -1;
        answer.TestRunID = g.run;
        answer.AnswerOption = g.right ? 1 : 2;
        answer.AnswerRight = g.right;
        answer.AnswerMoment = "2026-03-13T10:00:00.000";
        user.InsertAnswer_UserDB(answer, 1);
    }
    user.FinishTestRun_UserDB(first, "2026-03-13T10:05:00.000");
    user.FinishTestRun_UserDB(second, "2026-03-14T09:00:00.000");
    user.UpdateTestRunState_UserDB(left, Table_TestRun_UserDB::Left);

    QStringList mastery;
    for (const Table_Mastery_UserDB& row : user.GetDataAllMastery_UserDB())
        mastery << QStringLiteral("%1: %2 answers, %3 wrong, %4 right in a row%5%6")
                       .arg(row.ExerciseID)
                       .arg(row.AnswerCount)
                       .arg(row.WrongCount)
                       .arg(row.RightInARow)
                       .arg(row.Mastered() ? ", mastered" : "")
                       .arg(row.Mistaken() ? ", mistaken" : "");
    EXPECT_EQ(mastery, QStringList({"7: 3 answers, 1 wrong, 2 right in a row, mastered",
                                    "8: 1 answers, 0 wrong, 1 right in a row, mastered",
                                    "9: 2 answers, 1 wrong, 1 right in a row, mistaken"}));
    QStringList days;
    for (const ScoreOfDay& day : user.GetDataScoresByDay_UserDB())
        days << QStringLiteral("%1 %2/%3").arg(day.day).arg(day.right).arg(day.count);
    EXPECT_EQ(days, QStringList({"2026-03-13 1/2", "2026-03-14 1/2"}));
}

TEST_F(Resume, AResumedExamShowsItsNewScoreOnItsExamRow)
{
    AnswerThreeOfTheFirstExam();
    Restart();
    ASSERT_TRUE(TakeUpTheOffer());
    app.ClearLog();
    for (int i = 3; i < 10; ++i) {
        Answer(app, 0);
        Next(app);
    }
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    // The exam list was not built in this launch, and need not be for the score to be kept.
    EXPECT_TRUE(app.Log().filter("Error").isEmpty() &&
                app.Log().filter("keeps its old score").isEmpty())
        << app.Log().join('\n').toStdString();
    // Taken up from the home screen, the test goes back there; its topic then shows the score.
    app.PressBack();
    app.Advance(0.3);
    ASSERT_TRUE(app.IsActive("mainScreen"));
    OpenTopic(app, 1);
    EXPECT_EQ(ExamRow(app, 0).FindChild("txtButtonExamScore").Text(), "90%");
}
