#include "PracticeFixtures.h"
#include "StatementRecorder.h"
#include "data/DataService.h"

#include <QSet>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

// What the kept answers give back: the questions to learn again, the mastery bars and the
// progress screen, through the real skin on a real user database.

using namespace PracticeFixtures;

namespace {
class LearnerRecord : public ::testing::Test
{
protected:
    // The home screen's bars and card lines come a frame after it shows.
    void SetUp() override
    {
        app.Boot();
        app.Frames(1);
    }

    // From the exam list: takes exam `index`, answering wrong at the positions `wrong` and
    // right elsewhere, and comes back to the exam list.
    void TakeExam(int index, const QSet<int>& wrong = {})
    {
        app.Tap(ExamRow(app, index));
        app.Advance(0.2);
        TakeTestOnScreen(wrong);
    }
    void TakeTestOnScreen(const QSet<int>& wrong = {})
    {
        const int total = app.Text("TextCountNumber").section('/', 1).toInt();
        for (int i = 0; i < total; ++i) {
            Answer(app, wrong.contains(i) ? 1 : 0);
            Next(app);
        }
        ASSERT_TRUE(app.IsActive("bodyResultScreen"));
        app.Tap("buttonBack");
        app.Advance(0.2);
    }
    void BackHome()
    {
        while (!app.IsActive("mainScreen")) {
            app.PressBack();
            app.Advance(0.2);
        }
    }
    void Open(const char* button)
    {
        app.Tap(button);
        app.Advance(0.2);
    }
    // The mistakes list, one line per row: a topic header, or "question | answer | explanation".
    QStringList MistakeRows() const
    {
        return app.Rows("wrapMistakes", [](const View& row) {
            const View header = row.FindChild("txtCategoryName");
            if (!header.IsNull())
                return "# " + header.Text();
            return QStringList({row.FindChild("txtMistakeQuestion").Text(),
                                row.FindChild("txtMistakeAnswer").Text(),
                                row.FindChild("txtMistakeExplanation").Text()})
                .join(" | ");
        });
    }
    // How far each mistake on the list is, in list order.
    QStringList MistakeProgress() const
    {
        QStringList shown;
        for (const QString& row : app.Rows("wrapMistakes", [](const View& row) {
                 const View progress = row.FindChild("txtMistakeProgress");
                 return progress.IsNull() ? QString() : progress.Text();
             }))
            if (!row.isNull())
                shown << row;
        return shown;
    }
    // Worked out from the answers table alone: the exercises whose latest answer is right.
    int MasteredInStore() const
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString());
        return db
            .execAndGet("select count(*) from Table_Answer_UserDB a where AnswerRight = 1 and "
                        "AnswerID = (select max(AnswerID) from Table_Answer_UserDB b where "
                        "b.ExerciseID = a.ExerciseID)")
            .getInt();
    }
    // Per day of the finished tests: right answers / answers, from the stored rows.
    QList<float> ScoresInStore() const
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString());
        SQLite::Statement query(db, "select sum(a.AnswerRight) * 1.0 / count(*) from "
                                    "Table_Answer_UserDB a join Table_TestRun_UserDB r using "
                                    "(TestRunID) where r.TestRunState = 1 group by "
                                    "substr(r.TestRunEnded, 1, 10) order by min(r.TestRunEnded)");
        QList<float> scores;
        while (query.executeStep())
            scores << float(query.getColumn(0).getDouble());
        return scores;
    }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
} // namespace

TEST_F(LearnerRecord, AWrongAnswerStaysInMistakesUntilItIsAnsweredRightTwiceInARow)
{
    EXPECT_EQ(app.Text("txtMistakesDescription_HomeScreen"), "Nothing to learn again yet");
    OpenTopic(app, 1);
    EXPECT_FALSE(app.IsActive("wrapRetryMistakes_ExamScreen"));
    TakeExam(0, {1, 4});

    // The exam list offers the two again.
    ASSERT_TRUE(app.IsActive("examScreen"));
    EXPECT_TRUE(app.IsActive("wrapRetryMistakes_ExamScreen"));
    EXPECT_EQ(app.Text("txtRetryMistakes_ExamScreen"), "Retry the ones I got wrong");
    BackHome();
    EXPECT_EQ(app.Text("txtMistakesDescription_HomeScreen"), "2 questions to learn again");
    Open("buttonMistakes_HomeScreen");
    ASSERT_TRUE(app.IsActive("mistakesScreen"));
    EXPECT_EQ(app.Text("txtName_Header"), "Mistakes");
    const QStringList both = {"# Counts", "E1 2 | Right answer: A. right | Because A is right.",
                              "E1 5 | Right answer: A. right | Because A is right."};
    EXPECT_EQ(MistakeRows(), both);

    // Right once in a test of the mistakes: still to learn.
    Open("buttonPractiseMistakes");
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_EQ(app.Text("txtName_Header"), "Mistakes");
    EXPECT_EQ(app.Text("TextCountNumber"), "1/2");
    EXPECT_EQ(app.Text("TextQuestion"), "E1 2");
    TakeTestOnScreen();
    ASSERT_TRUE(app.IsActive("mistakesScreen"));
    EXPECT_EQ(MistakeRows(), both);

    // Right a second time, in the exam itself, for one of them; wrong again for the other.
    BackHome();
    OpenTopic(app, 1);
    TakeExam(0, {4});
    EXPECT_TRUE(app.IsActive("wrapRetryMistakes_ExamScreen"));
    BackHome();
    Open("buttonMistakes_HomeScreen");
    EXPECT_EQ(MistakeRows(), QStringList({"# Counts", both[2]}));

    // The topic's retry tests its own mistakes; two right answers empty the list.
    BackHome();
    OpenTopic(app, 1);
    for (int round = 0; round < 2; ++round) {
        app.Tap("buttonRetryMistakes_ExamScreen");
        app.Advance(0.2);
        ASSERT_TRUE(app.IsActive("testScreen"));
        EXPECT_EQ(app.Text("TextQuestion"), "E1 5");
        TakeTestOnScreen();
    }
    EXPECT_TRUE(app.IsActive("examScreen"));
    EXPECT_FALSE(app.IsActive("wrapRetryMistakes_ExamScreen"));
    BackHome();
    EXPECT_EQ(app.Text("txtMistakesDescription_HomeScreen"), "Nothing to learn again yet");
    Open("buttonMistakes_HomeScreen");
    EXPECT_TRUE(MistakeRows().isEmpty());
    EXPECT_TRUE(app.IsActive("emptyText_Mistakes"));
    EXPECT_FALSE(app.IsActive("wrapPractiseMistakes"));
}

TEST_F(LearnerRecord, MasteryBarsAndTheScoreChartShowTheAnswersStored)
{
    // Before any test: empty bars, and the chart's empty state.
    const View level = app.Find("wrapButtonLevel").Child(0);
    EXPECT_TRUE(level.FindChild("wrapMastery").IsActive());
    EXPECT_EQ(level.FindChild("txtMastery").Text(), "0% mastered");
    Open("buttonProgress_HomeScreen");
    ASSERT_TRUE(app.IsActive("progressScreen"));
    EXPECT_TRUE(app.IsActive("txtChartEmpty"));
    EXPECT_EQ(app.Text("txtChartEmpty"), "Finish a test to see your scores here.");
    EXPECT_FALSE(app.IsActive("chartScores"));
    const View levelRow = app.Find("wrapProgressLevels").Child(0);
    EXPECT_EQ(levelRow.FindChild("txtLevelProgressCounts").Text(),
              "0 mastered · 0 seen · 29 not yet seen");
    BackHome();

    // Day one: exam 1 with two wrong; a test left half-way adds answers but no score.
    OpenTopic(app, 1);
    TakeExam(0, {1, 4});
    app.Device().now = app.Device().now.addDays(1);
    TakeExam(2);
    app.Tap(ExamRow(app, 1));
    app.Advance(0.2);
    Answer(app, 1);
    app.PressBack();
    app.Frames(1);
    app.Tap("buttonYes");
    app.Advance(0.2);
    app.PressBack();
    app.Advance(0.2);
    ASSERT_TRUE(app.IsActive("topicScreen"));

    // 8 + 7 of the 27 questions of Counts are right; none of Columns' two.
    ASSERT_EQ(MasteredInStore(), 15);
    const View counts = app.Find("wrapButtonTopic").Child(1);
    EXPECT_EQ(counts.FindChild("txtMastery").Text(), "55% mastered");
    EXPECT_NEAR(counts.FindChild("barMastery").FillAmount(), 15.0f / 27.0f, 1e-6);
    EXPECT_EQ(app.Find("wrapButtonTopic").Child(2).FindChild("txtMastery").Text(), "0% mastered");
    BackHome();
    EXPECT_EQ(level.FindChild("txtMastery").Text(), "51% mastered");
    EXPECT_NEAR(level.FindChild("barMastery").FillAmount(), 15.0f / 29.0f, 1e-6);
    EXPECT_EQ(app.Text("txtProgressDescription_HomeScreen"), "51% of the course mastered");

    Open("buttonProgress_HomeScreen");
    EXPECT_FALSE(app.IsActive("txtChartEmpty"));
    EXPECT_TRUE(app.IsActive("chartScores"));
    const QList<float> stored = ScoresInStore();
    EXPECT_EQ(stored, QList<float>({0.8f, 1.0f}));
    EXPECT_EQ(app.Find("chartScores").Points(), stored);
    EXPECT_EQ(app.Text("txtChartFirstDay"), "14 Mar");
    EXPECT_EQ(app.Text("txtChartLastDay"), "15 Mar");
    // Exercise E2 1 was answered wrong in the test left half-way: seen, not mastered.
    EXPECT_EQ(levelRow.FindChild("txtLevelProgressCounts").Text(),
              "15 mastered · 3 seen · 11 not yet seen");
    EXPECT_NEAR(levelRow.FindChild("barLevelSeen").FillAmount(), 18.0f / 29.0f, 1e-6);
}

TEST_F(LearnerRecord, AMistakeRightOnceIsMasteredNowhereAndSaysHowFarItIs)
{
    OpenTopic(app, 1);
    TakeExam(0, {1, 4});
    BackHome();
    Open("buttonMistakes_HomeScreen");
    EXPECT_EQ(MistakeProgress(), QStringList({"0 of 2 right", "0 of 2 right"}));
    Open("buttonPractiseMistakes");
    TakeTestOnScreen();
    ASSERT_TRUE(app.IsActive("mistakesScreen"));
    EXPECT_EQ(MistakeProgress(), QStringList({"1 of 2 right", "1 of 2 right"}));

    // Both still wait on the mistakes screen, so every count leaves them out: 8 of 29.
    BackHome();
    EXPECT_EQ(app.Text("txtMistakesDescription_HomeScreen"), "2 questions to learn again");
    EXPECT_EQ(app.Find("wrapButtonLevel").Child(0).FindChild("txtMastery").Text(), "27% mastered");
    EXPECT_EQ(app.Text("txtProgressDescription_HomeScreen"), "27% of the course mastered");
    Open("buttonProgress_HomeScreen");
    EXPECT_EQ(app.Find("wrapProgressLevels").Child(0).FindChild("txtLevelProgressCounts").Text(),
              "8 mastered · 2 seen · 19 not yet seen");
    BackHome();
    OpenTopic(app, 1);
    app.PressBack();
    app.Advance(0.2);
    EXPECT_EQ(app.Find("wrapButtonTopic").Child(1).FindChild("txtMastery").Text(), "29% mastered");
}

// An answer kept counts on the bars at once, without the learner's rows being read again for
// the next list.
TEST(LearnerCounts, AnAnswerKeptCountsWithoutTheRowsReadAgain)
{
    AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
    StatementRecorder recorder;
    app.Boot();
    app.Frames(1);
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.2);
    const int total = app.Text("TextCountNumber").section('/', 1).toInt();
    for (int i = 0; i < total; ++i) {
        Answer(app, i == 1 || i == 4 ? 1 : 0);
        Next(app);
    }
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    QuitResultToHome(app);

    recorder.statements.clear();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    ASSERT_TRUE(app.IsActive("topicScreen"));
    // 8 of the 27 questions of Counts right.
    EXPECT_EQ(app.Find("wrapButtonTopic").Child(1).FindChild("txtMastery").Text(), "29% mastered");
    int rowsRead = 0;
    for (const StatementRecorder::Statement& read :
         recorder.On("UserDB.db", "from \"Table_Mastery_UserDB\""))
        rowsRead += read.rows;
    EXPECT_EQ(rowsRead, 0);
}

// A long list of mistakes shows a page of them, and the next as the learner scrolls to its end,
// until all show, in order, under their topic; its count tells all of them from the start.
TEST(LearnerCounts, ALongListOfMistakesShowsAPageAtATime)
{
    constexpr int kMistakes = 100;
    AppHarness app(FixtureCourse::FromText(
        {{"01.level", QStringLiteral("level: Level\ndescription: d\nmixed: Mixed\ntopic: Many\n"
                                     "exam:\n") +
                          Exercises(kMistakes, "M")}}));
    app.Boot();
    {
        DataService user(app.App().Files(), DataService::UserDatabase);
        for (int id :
             DataService(app.App().Files(), DataService::ContentDatabase).GetDataAllExerciseIDs()) {
            Table_Answer_UserDB answer;
            answer.ExerciseID = id;
            answer.TestKind = QStringLiteral("randomTest");
            answer.TestID = -1;
            answer.AnswerOption = 2;
            answer.AnswerMoment = QStringLiteral("2026-03-14T10:00:00.000");
            user.InsertAnswer_UserDB(answer, 1);
        }
    }
    app.Tap("buttonMistakes_HomeScreen");
    app.Advance(0.2);
    ASSERT_TRUE(app.IsActive("mistakesScreen"));
    EXPECT_EQ(app.Text("txtMistakesCount"), "100 questions to learn again, by topic");
    const auto questions = [&] {
        return app.Rows("wrapMistakes", [](const View& row) {
            const View header = row.FindChild("txtCategoryName");
            return header.IsNull() ? row.FindChild("txtMistakeQuestion").Text()
                                   : "# " + header.Text();
        });
    };
    const qsizetype firstPage = questions().size();
    EXPECT_GT(firstPage, 1);
    EXPECT_LT(firstPage, kMistakes + 1);
    for (int page = 0; page < kMistakes && questions().size() < kMistakes + 1; ++page) {
        // From the middle to the end, as a finger drags on from where the list grew.
        View scroll = app.Find("ListScrollView_Mistakes");
        scroll.SetNormalizedPosition(0, 0.5f);
        app.Advance(0.1);
        scroll.SetNormalizedPosition(0, 0);
        app.Advance(0.1);
    }
    QStringList expected = {"# Many"};
    for (int i = 1; i <= kMistakes; ++i)
        expected << QStringLiteral("M %1").arg(i);
    EXPECT_EQ(questions().join(", ").toStdString(), expected.join(", ").toStdString());
}
