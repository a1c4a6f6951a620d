/*
 * Drives the booted app through its exam, mixed, random and mistakes tests, then checks what the
 * learner sees against what is stored. Most tests use the Practice fixture, which boots a fresh
 * app on the course from PracticeFixtures and reads the user database over its own connections.
 * Control runs by taps: open a topic or the mixed list, tap a row, answer and go on until the
 * result screen shows. Layout and animation need time to pass, so taps are followed by Frames or
 * Advance before the checks that depend on them. The later tests hold a lock on the database to
 * make saving fail.
 */
#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "engagement/ConfirmPopup.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "platform/PreferenceStore.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/UIScreenController.h"

#include <QQuickWindow>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace PracticeFixtures;

namespace {
class Practice : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts from its own
    // harness and no stored result leaks from one test to the next.
    void SetUp() override { app.Boot(); }
    GameController& Game() { return app.App().Game(); }
    // Dereferences a static pointer without a check, so it may be used only once the screen
    // exists, after Boot.
    TestScreen& Screen() { return *TestScreen::testScreen; }
    // Writes a result as if the exam had been taken before. Call it before opening the topic: the
    // rows are expected to show what was stored when the list opened.
    void StoreExam(int examID, int count, int score)
    {
        DataService user(app.App().Files(), "UserDB.db");
        user.InsertExam_UserDB(examID, count, score);
    }
    // Reads over a fresh connection that closes on return, so the value comes from the database
    // and not from anything the app keeps in memory. The optional is empty when the exam has no
    // stored result.
    std::optional<Table_Exam_UserDB> Stored(int examID)
    {
        DataService user(app.App().Files(), "UserDB.db");
        return user.GetDataExamByExamID_UserDB(examID);
    }
    // Takes the test on screen, answering right on the questions listed, wrong elsewhere.
    void TakeTest(const QList<int>& rightOnes)
    {
        // Expects a test open at its first question and leaves the result screen showing, since
        // the Next after the last answer ends the test. A listed index taps position 0, any other
        // taps position 1. That means right and wrong only where the right option is first on
        // screen; for "Missing B" in topic "Columns" it is the other way round.
        const int count = Game().tempCountExercise;
        for (int i = 0; i < count; ++i) {
            Answer(app, rightOnes.contains(i) ? 0 : 1);
            Next(app);
        }
    }
    static QString Text(const View& row, const char* name) { return row.FindChild(name).Text(); }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
} // namespace

TEST_F(Practice, ExamListShowsCountsAndStoredResults)
{
    StoreExam(1, 10, 7);
    StoreExam(2, 10, 8);
    // The stored count is 10 although the third exam has 7 questions, which tells the two sources
    // apart: the row takes "7 questions" from the course, but its wrong answers from the stored
    // result, 10 - 0 = 10.
    StoreExam(3, 10, 0);
    OpenTopic(app, 1);
    ASSERT_EQ(app.Find("wrapButtonExam").ChildCount(), 3);
    EXPECT_EQ(Game().listExamID, QList<int>({1, 2, 3}));
    struct Row
    {
        QString name, count, score, right, wrong;
        Rgba icon;
        float fill;
    };
    // The expected icon colour depends on the score: accent for 70% and 80%, the strong warning
    // colour for 0%. An exam with no result gets the divider colour instead, checked at the end of
    // this test.
    const Rgba green = Palette::Current().accent, orange = Palette::Current().warningStrong;
    const Row rows[] = {{"Exam 1", "10 questions", "70%", "7", "3", green, 0.7f},
                        {"Exam 2", "10 questions", "80%", "8", "2", green, 0.8f},
                        {"Exam 3", "7 questions", "0%", "0", "10", orange, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        const View row = ExamRow(app, i);
        EXPECT_EQ(Text(row, "txtButtonExamNumb"), QString::number(i + 1));
        EXPECT_EQ(Text(row, "txtButtonExamName"), rows[i].name);
        EXPECT_EQ(Text(row, "txtButtonExamCount"), rows[i].count);
        EXPECT_EQ(Text(row, "txtButtonExamScore"), rows[i].score);
        EXPECT_EQ(Text(row, "txtButtonExamCountTrue"), rows[i].right);
        EXPECT_EQ(Text(row, "txtButtonExamCountFalse"), rows[i].wrong);
        EXPECT_EQ(row.FindChild("imageIconExam").Color(), rows[i].icon) << i;
        // The ring holds the score as a fraction, 7 of 10 giving 0.7, and is compared with a
        // tolerance because it is a float.
        EXPECT_NEAR(row.FindChild("imageIconPercent").FillAmount(), rows[i].fill, 1e-6);
        EXPECT_TRUE(row.FindChild("objectScoreItem").IsActive());
    }

    app.PressBack();
    app.Frames(1);
    app.Tap(app.Find("wrapButtonTopic").Child(2));
    app.Advance(0.1);
    // Nothing was stored for this topic's exam. An untaken row has to differ from one scored 0%:
    // no score item and an empty text, where Exam 3 above shows "0%".
    const View untaken = ExamRow(app, 0);
    EXPECT_FALSE(untaken.FindChild("objectScoreItem").IsActive());
    EXPECT_EQ(Text(untaken, "txtButtonExamScore"), "");
    EXPECT_EQ(untaken.FindChild("imageIconExam").Color(), Palette::Current().divider);
    EXPECT_EQ(untaken.FindChild("txtButtonExamNumb").Color(), Palette::Current().textMuted);
}

namespace {
// Exams of 3, 7, 1 and 12 questions, and a topic of one exam of 2: 25 questions in mixed tests
// of 10, the last of 5.
std::shared_ptr<FixtureCourse> CountedCourse()
{
    return FixtureCourse::FromText(
        {{"01.level", QStringLiteral("level: Level\nmixed: Mixed\nmixed-size: 10\n"
                                     "topic: Four exams\nexam:\n") +
                          Exercises(3, "A") + "exam:\n" + Exercises(7, "B") + "exam:\n" +
                          Exercises(1, "C") + "exam:\n" + Exercises(12, "D") +
                          "topic: One exam\nexam:\n" + Exercises(2, "E")}});
}

// Joins one label from each row into a single string, so one comparison checks the texts, their
// order and the number of rows together.
std::string Labels(const AppHarness& app, const char* list, const char* label)
{
    return app.Rows(list, [label](const View& row) { return row.FindChild(label).Text(); })
        .join(" | ")
        .toStdString();
}
} // namespace

TEST(ExamAndMixedLists, EveryRowCountsItsOwnQuestions)
{
    AppHarness app(CountedCourse());
    app.Boot();
    OpenTopic(app, 1);
    EXPECT_EQ(Labels(app, "wrapButtonExam", "txtButtonExamCount"),
              "3 questions | 7 questions | 1 question | 12 questions");
    app.PressBack();
    app.Frames(1);
    app.Tap("buttonMixed_TopicScreen");
    app.Advance(0.1);
    // The 25 questions are cut by the mixed-size of 10 into 10, 10 and a remainder of 5, so the
    // last row must count what it really holds and not the configured size.
    EXPECT_EQ(Labels(app, "wrapButtonMixed", "txtButtonMixedCount"),
              "10 questions | 10 questions | 5 questions");
}

TEST(ExamAndMixedLists, AStoredResultThatCannotBeReadLeavesItsRowNotTaken)
{
    AppHarness app(CountedCourse());
    app.Boot();
    {
        // Result tables whose score columns are gone: every row's read fails.
        DataService user(app.App().Files(), "UserDB.db");
        // A second connection changes the schema behind the app's back, after Boot. The block
        // closes both connections before a list is opened.
        SQLite::Database db(user.Path().toStdString(), SQLite::OPEN_READWRITE);
        // Each new table keeps a row with id 1 but has no score columns, so the failure comes from
        // reading a result and not from a missing table or an empty one.
        db.exec("drop table Table_Exam_UserDB; create table Table_Exam_UserDB (ExamID integer);"
                "insert into Table_Exam_UserDB values (1);"
                "drop table Table_Mixed_UserDB; create table Table_Mixed_UserDB (MixedID integer);"
                "insert into Table_Mixed_UserDB values (1);");
    }
    OpenTopic(app, 1);
    // A failed read must cost a row its score and nothing else: all four exams stay listed, with
    // their names.
    EXPECT_EQ(app.App().Game().listExamID.size(), 4);
    EXPECT_EQ(Labels(app, "wrapButtonExam", "txtButtonExamName"),
              "Exam 1 | Exam 2 | Exam 3 | Exam 4");
    EXPECT_EQ(app.Rows("wrapButtonExam",
                       [](const View& row) {
                           return QString::number(row.FindChild("objectScoreItem").IsActive());
                       })
                  .join(QLatin1Char(' ')),
              "0 0 0 0");
    app.PressBack();
    app.Frames(1);
    app.Tap("buttonMixed_TopicScreen");
    app.Advance(0.1);
    EXPECT_EQ(app.App().Game().listMixedID.size(), 3);
    // The first is the next to take; the rest stay locked.
    EXPECT_EQ(app.Rows("wrapButtonMixed",
                       [](const View& row) {
                           // Two digits for each row: whether a score is shown, then whether the
                           // row can be tapped. "01" is therefore a test not taken but open, and
                           // "00" one still locked.
                           return QString::number(row.FindChild("objectScoreItem").IsActive()) +
                                  QString::number(row.FindChild("btnMixedItem").IsInteractable());
                       })
                  .join(QLatin1Char(' ')),
              "01 00 00");
}

TEST(Counts, OneOfAnythingIsSingular)
{
    AppHarness app(CountedCourse());
    app.Boot();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    EXPECT_EQ(app.Text("txtButtonMixedInfo"), "3 tests");
    const View topics = app.Find("wrapButtonTopic");
    EXPECT_EQ(topics.Child(1).FindChild("txtButtonTopicInfoExam").Text(), "4 tests");
    EXPECT_EQ(topics.Child(2).FindChild("txtButtonTopicInfoExam").Text(), "1 test");

    // The result of the exam of one question counts one question.
    app.Tap(topics.Child(1));
    app.Advance(0.1);
    // Row 2 is the third exam, the one with a single question, so one answer and one Next reach
    // the result.
    app.Tap(ExamRow(app, 2));
    Answer(app, 0);
    Next(app);
    ASSERT_TRUE(app.IsActive("TextNumbTotal_Result"));
    EXPECT_EQ(app.Text("TextNumbTotal_Result"), "1");
    EXPECT_EQ(app.Text("TextTotal_Result"), "Question");
}

TEST_F(Practice, RightAndWrongAnswersAreMarkedAndCounted)
{
    OpenTopic(app, 1);
    // No time passes between this tap and the checks below, so the header, the counter and the
    // first question must be filled in by the tap itself.
    app.Tap(ExamRow(app, 0));
    EXPECT_EQ(app.Text("txtName_Header"), "Exam 1");
    EXPECT_EQ(app.Text("TextCountNumber"), "1/10");
    EXPECT_EQ(app.Text("TextRequirement"), "Pick the right one.");
    // Next stays disabled until the question is answered, so a question can't be skipped.
    EXPECT_FALSE(app.Find("buttonNext").IsInteractable());

    Answer(app, 0);
    const View right = Choice(app, 0);
    EXPECT_EQ(right.FindChild("iconTrueFalse_Image").Picture(), "icon:check_circle");
    EXPECT_EQ(right.FindChild("buttonChoiceText_Object").Color(), Palette::Current().accent);
    EXPECT_FALSE(right.FindChild("iconTrueFalse_Text").IsActive());
    EXPECT_EQ(app.Text("TextNumbCorrect"), "1");
    EXPECT_EQ(app.Text("TextNumbIncorrect"), "0");
    EXPECT_TRUE(app.IsActive("wrapExplanation"));
    EXPECT_EQ(app.Text("TextExplanation"), "Because A is right.");
    EXPECT_EQ(app.Find("wrapExplanation").Color(), Palette::Current().accentSoft);
    EXPECT_TRUE(app.Find("buttonNext").IsInteractable());
    EXPECT_EQ(app.Audio().played.last(), "right.wav");
    // The explanation panel moves into place over time; by 0.3 seconds it must rest at 0.
    app.Advance(0.3);
    EXPECT_FLOAT_EQ(app.Find("wrapExplanation").Y(), 0.0f);

    // A second tap after answering changes nothing.
    Answer(app, 1);
    // The first choice must stand. Had the second tap counted, the option stored for question 0
    // would have changed and the wrong count would be 1.
    EXPECT_EQ(Game().chosenOptions[0], OptionColumn::FromIndex(0));
    EXPECT_EQ(Screen().countFalseChoices, 0);

    Next(app);
    EXPECT_EQ(app.Text("TextCountNumber"), "2/10");
    Answer(app, 1);
    const View chosen = Choice(app, 1);
    EXPECT_EQ(chosen.FindChild("iconTrueFalse_Image").Picture(), "icon:cancel");
    EXPECT_EQ(chosen.FindChild("buttonChoiceText_Object").Color(), Palette::Current().danger);
    // After a wrong choice both options are marked, the chosen one as wrong and the right one as
    // right, so the learner sees the answer at once.
    EXPECT_EQ(Choice(app, 0).FindChild("iconTrueFalse_Image").Picture(), "icon:check_circle");
    // The wrong answer ends the run of right answers, which stood at 1 after the first question.
    EXPECT_EQ(Screen().countComboTrue, 0);
    EXPECT_EQ(app.Text("TextNumbIncorrect"), "1");
    EXPECT_EQ(app.Find("wrapExplanation").Color(), Palette::Current().dangerSoft);
    EXPECT_EQ(app.Audio().played.last(), "wrong.wav");
}

// Screen position and option column differ once a column is left out. The tests of this exam guard
// against taking one for the other, both while answering and on the result page.
TEST_F(Practice, AMissingOptionColumnMarksTheRightOptionByItsColumn)
{
    OpenTopic(app, 2);
    app.Tap(ExamRow(app, 0));
    // Columns A, C, D on screen as A, B, C; the answer is column C, shown second.
    EXPECT_EQ(Choice(app, 1).FindChild("txtButtonChoiceName").Text(), "right");
    // The letter on screen follows the position, so column C is shown as "B". The feedback text
    // below keeps the course's own letters and still names the answer as C.
    EXPECT_EQ(Choice(app, 1).FindChild("iconTrueFalse_Text").Text(), "B");
    EXPECT_FALSE(Choice(app, 3).IsActive());
    EXPECT_TRUE(Game().tempExerciseStringFeedback.contains("\n C: right"));
    EXPECT_TRUE(Game().tempExerciseStringFeedback.endsWith("-> Answer: C"));

    // Position 2 is column D, a wrong choice. Treating answer C as the third position would mark
    // this option as right, which the next three checks rule out.
    Answer(app, 2);
    EXPECT_EQ(Choice(app, 1).FindChild("iconTrueFalse_Image").Picture(), "icon:check_circle");
    EXPECT_EQ(Choice(app, 2).FindChild("iconTrueFalse_Image").Picture(), "icon:cancel");
    EXPECT_NE(Choice(app, 0).FindChild("iconTrueFalse_Image").Picture(), "icon:check_circle");
    Next(app);
    // No explanation: the panel shows without its text block.
    Answer(app, 0);
    EXPECT_FALSE(app.IsActive("wrapTextExplanation"));
    Next(app);

    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    const View row = app.Find("wrapTestResultContent").Child(0);
    const View answers = row.FindChild("wrapItemAnswer");
    // The row's background shows that the question was missed, while the option colours tell the
    // right option, the wrong choice and the untouched option apart.
    EXPECT_EQ(row.FindChild("imgTrueFalseBackground").Color(), Palette::Current().danger);
    EXPECT_EQ(answers.Child(1).FindChild("txtItemAnswer").Color(), Palette::Current().rightAnswer);
    EXPECT_EQ(answers.Child(1).FindChild("iconTrueFalse_Image").Picture(), "icon:check_circle");
    EXPECT_EQ(answers.Child(2).FindChild("txtItemAnswer").Color(), Palette::Current().wrongAnswer);
    EXPECT_EQ(answers.Child(2).FindChild("iconTrueFalse_Image").Picture(), "icon:cancel");
    EXPECT_EQ(answers.Child(0).FindChild("txtItemAnswer").Color(), Palette::Current().answerText);
    EXPECT_FALSE(answers.Child(3).IsActive());
    // The course gives this exercise no requirement, so the row falls back to a general one,
    // numbered by its place in the test.
    EXPECT_EQ(row.FindChild("txtRequirementResultItem").Text(), "1. Choose the correct answer.");
}

TEST_F(Practice, QuickResultsOffOnlyRecordsTheChoice)
{
    // Set before the test is opened, so the whole screen is laid out with quick results off,
    // including the hidden counter.
    app.App().Preferences().SetInt("settingQuickResultOnOff", 0);
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    EXPECT_FALSE(app.IsActive("countTrueFalse"));
    Answer(app, 1);
    const View chosen = Choice(app, 1);
    EXPECT_EQ(chosen.FindChild("buttonChoiceText_Object").Color(), Palette::Current().quickMark);
    // The choice is marked neutrally: the letter stays, the icon is an empty circle and the sound
    // is the ordinary button one. Any of the right or wrong marks here would give the answer away.
    EXPECT_TRUE(chosen.FindChild("iconTrueFalse_Text").IsActive());
    EXPECT_EQ(chosen.FindChild("iconTrueFalse_Image").Picture(), "icon:radio_button_unchecked");
    EXPECT_FALSE(app.IsActive("wrapExplanation"));
    // The answer is still judged and counted, though nothing on screen says so; the result screen
    // needs the count later.
    EXPECT_EQ(Screen().countFalseChoices, 1);
    EXPECT_FALSE(app.Text("TextCompliment").isEmpty());
    EXPECT_EQ(app.Audio().played.last(), "button.wav");
}

TEST_F(Practice, ComplimentsFollowTheRunOfRightAnswers)
{
    const LanguageController& language = *LanguageController::languageController;
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    // Three right in a row of ten: "x3 " and the avatar for a run of 0.3.
    for (int i = 0; i < 3; ++i) {
        // Next comes before each answer but the first, so the loop ends with the third answer
        // still on screen for the checks below.
        if (i > 0)
            Next(app);
        // Fixes the app's next random picks, so the phrase and picture can be checked exactly. It
        // has to be set just before the answer that uses them, or something else could draw them
        // first.
        app.Device().randomQueue = {0, 1};
        Answer(app, 0);
    }
    EXPECT_TRUE(app.Text("TextCompliment").startsWith("x3 " + language.listComplimentComboTrue[0]));
    EXPECT_EQ(app.Find("avatarBook").Picture(), Game().avatarTrue[1].Picture());
    // A wrong answer, then right answers up to seven: the high-score phrases.
    Next(app);
    Answer(app, 1);
    for (int i = 0; i < 4; ++i) {
        Next(app);
        app.Device().randomQueue = {2, 1};
        Answer(app, 0);
    }
    EXPECT_EQ(Screen().countTrueChoices, 7);
    EXPECT_EQ(Screen().countComboTrue, 4);
    Next(app);
    // This second wrong answer breaks the run of four, so the tenth question makes a run of 1 with
    // 8 of 10 right. The phrase then comes from the high-score list, without an "x" prefix,
    // because the total is high while the run is short.
    Answer(app, 1);
    Next(app);
    app.Device().randomQueue = {3, 1};
    Answer(app, 0);
    EXPECT_EQ(Screen().countComboTrue, 1);
    EXPECT_EQ(app.Text("TextCompliment"), language.listComplimentHightScore[3]);
    // The second queued number is 1 here as it was for the run of three, yet the picture is
    // avatarTrue[3] and not avatarTrue[1]: the pick also depends on how well the learner is doing.
    EXPECT_EQ(app.Find("avatarBook").Picture(), Game().avatarTrue[3].Picture());
}

// In these cases the band is the percent divided by ten and rounded up. With floats, 3 of 10 gives
// slightly more than 30, so it shows as 30 but falls in band 4, and 6 of 10 likewise lands in 7. 5
// of 10 is exactly 50 and stays in 5, and 7 of 10 rounds to exactly 70. Computing in double or in
// whole numbers would move some of these scores to another band.
TEST(ScoreBands, SinglePrecisionPutsBoundaryScoresInTheBandAbove)
{
    struct Case
    {
        int right, total, shown, band;
    };
    for (const Case c :
         {Case{0, 10, 0, 0}, Case{1, 10, 10, 1}, Case{3, 10, 30, 4}, Case{5, 10, 50, 5},
          Case{6, 10, 60, 7}, Case{7, 10, 70, 7}, Case{8, 10, 80, 8}, Case{12, 20, 60, 7},
          Case{9, 15, 60, 7}, Case{10, 10, 100, 10}, Case{7, 9, 77, 8}}) {
        // Keep the order of division and multiplication: both the cast to int and the band depend
        // on the float rounding it produces.
        const float percent = float(c.right) / float(c.total) * 100.0f;
        EXPECT_EQ(int(percent), c.shown) << c.right << "/" << c.total;
        EXPECT_EQ(GameController::ScoreBand(percent), c.band) << c.right << "/" << c.total;
    }
}

TEST_F(Practice, TheResultScreenCountsUpStoresAndOffersTheNextExam)
{
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 1));
    TakeTest({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    EXPECT_FALSE(Screen().bodyTestScreenStatus);
    EXPECT_EQ(app.Text("TextNumbTotal_Result"), "10");
    EXPECT_EQ(app.Text("TextNumbCorrect_Result"), "8");
    EXPECT_EQ(app.Text("TextNumbIncorrect_Result"), "2");
    EXPECT_TRUE(app.IsActive("light_Result"));
    EXPECT_EQ(app.Find("avatarBook_Result").Picture(), Game().avatarBookResult8.Picture());
    EXPECT_TRUE(LanguageController::languageController->listCongratulationGood.contains(
        app.Text("TextCongralution_Result")));
    // The percent counts up and the bars fill over time, so their final values are checked only
    // after two seconds.
    app.Advance(2.0);
    EXPECT_EQ(app.Text("TextPercentScore_Result"), "80%");
    EXPECT_NEAR(app.Find("processBarTrue_Result").FillAmount(), 0.8f, 0.011f);
    // The wrong bar ends full although only 2 of 10 were wrong; the share is told by the right
    // bar's fill of 0.8.
    EXPECT_NEAR(app.Find("processBarFalse_Result").FillAmount(), 1.0f, 0.011f);
    EXPECT_EQ(app.Audio().played.last(), "result.wav");
    EXPECT_EQ(Stored(2)->ExamScore, 8);
    // The row is read while the result screen is still up, so storing a score must refresh the
    // exam list without it being reopened.
    EXPECT_EQ(Text(ExamRow(app, 1), "txtButtonExamScore"), "80%");

    // The next exam is the last of the topic: its result offers none.
    ASSERT_TRUE(app.IsActive("buttonNextExam"));
    ScrollResultsToEnd(app);
    app.Tap("buttonNextExam");
    EXPECT_EQ(app.Text("txtName_Header"), "Exam 3");
    EXPECT_EQ(app.Text("TextCountNumber"), "1/7");
    TakeTest({});
    EXPECT_FALSE(app.IsActive("buttonNextExam"));
    // All seven answers were wrong. A score of 0 is stored like any other, with its count, so the
    // exam counts as taken.
    EXPECT_EQ(Stored(3)->ExamScore, 0);
    EXPECT_EQ(Stored(3)->ExamCount, 7);

    // Replaying and scoring lower replaces the stored score; quitting shows it on the list.
    ScrollResultsToEnd(app);
    app.Tap("buttonReplay_Result");
    TakeTest({0, 1});
    EXPECT_EQ(Stored(3)->ExamScore, 2);
    app.Tap("buttonBack");
    app.Advance(0.2);
    EXPECT_TRUE(app.IsActive("examScreen"));
    // 2 of 7 is 28.57 percent, cut to 28 and not rounded to 29.
    EXPECT_EQ(Text(ExamRow(app, 2), "txtButtonExamScore"), "28%");
}

TEST_F(Practice, BackDuringATestAsksAndYesLeavesWithoutStoring)
{
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    Answer(app, 0);
    app.PressBack();
    app.Frames(1);
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtConfirmTitle"), "LEAVE THE TEST?");
    EXPECT_EQ(app.Text("txtYes"), "YES");
    EXPECT_EQ(app.Text("txtConfirmContent"), "The answers you gave still count in Mistakes and "
                                             "Progress, but this test gets no score.");
    EXPECT_TRUE(app.IsActive("buttonYes"));
    EXPECT_TRUE(app.IsActive("buttonNo"));
    EXPECT_FALSE(app.IsActive("buttonYesShowAd"));
    app.Tap("buttonYes");
    app.Advance(0.1);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_TRUE(app.IsActive("examScreen"));
    // Leaving early stores nothing at all, not even a partial score: the optional is empty.
    EXPECT_FALSE(Stored(1));
    // As the question said: the one right answer counts in the progress.
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.2);
    }
    // The course has 10 + 10 + 7 + 2 = 29 exercises, and one right answer among them is 3.4
    // percent, shown as 3%. The answer must therefore be recorded when it is given and not when
    // the test ends.
    EXPECT_EQ(app.Find("wrapButtonLevel").Child(0).FindChild("txtMastery").Text(), "3% mastered");
}

TEST_F(Practice, ConfirmTypesFillTheirTextsAndTheBackKeyRunsNoAction)
{
    // Each question opened by the tap that asks it; no, or the back key, runs nothing.
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Tap("buttonReport_TestScreen");
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtConfirmTitle"), "");
    EXPECT_EQ(app.Text("txtConfirmContent"), "Send us an email about this question?");
    app.Tap("buttonNo");
    EXPECT_FALSE(Game().confirmPopupShowStatus);
    // No link or mail was opened, so answering no really dropped the action.
    EXPECT_TRUE(app.Launcher().opened.isEmpty());

    Answer(app, 0);
    app.PressBack();
    app.Frames(1);
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtConfirmTitle"), "LEAVE THE TEST?");
    // With the popup open, the back key closes the popup and goes no further; the test below must
    // still be running.
    app.PressBack();
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_TRUE(app.IsActive("testScreen"));
    EXPECT_TRUE(Screen().bodyTestScreenStatus);

    // Leaves one favourite behind for the "Delete all favorites?" question later in this test.
    app.Tap("buttonBookmark_TestScreen");
    app.PressBack();
    app.Frames(1);
    app.Tap("buttonYes");
    app.Advance(0.2);
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.2);
    }
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.1);
    app.Tap("clearAllButton");
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.Text("txtConfirmTitle"), "Delete all favorites?");
    EXPECT_EQ(app.Text("txtConfirmContent"), "");
    app.PressBack();
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_TRUE(app.IsActive("favoritesScreen"));
    // The favourite bookmarked earlier is still stored, which shows that the back key did not run
    // the deletion.
    EXPECT_EQ(DataService(app.App().Files(), "UserDB.db").GetDataAllFavorites_UserDB().size(), 1);

    // A notice has only its yes.
    app.PressBack();
    app.Advance(0.2);
    // The chooser's answer has to be in place before the export button is tapped, because the
    // export asks for a file.
    app.FileChooser().AnswerWith(app.DataFile("missing/progress.json"));
    app.Tap("buttonSetting");
    app.Advance(0.2);
    app.Tap("buttonExport_Setting");
    app.Frames(1);
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_TRUE(app.IsActive("buttonYes"));
    EXPECT_FALSE(app.IsActive("buttonNo"));
}

// The hiding time belongs to the first alert, and a later one only changes the text. The second
// comes at 0.4 seconds; the popup is still up at 0.95 and gone by 1.05. If the second alert
// restarted the second, it would stay until 1.4.
TEST_F(Practice, AlertsHideOneSecondAfterTheFirstWasShown)
{
    Game().ShowAlertPopup("first");
    app.Advance(0.4);
    Game().ShowAlertPopup("");
    EXPECT_TRUE(app.IsActive("alertPopup"));
    EXPECT_EQ(app.Text("txtAlertPopup"), "");
    app.Advance(0.55);
    EXPECT_TRUE(app.IsActive("alertPopup"));
    app.Advance(0.1);
    EXPECT_FALSE(app.IsActive("alertPopup"));
}

TEST_F(Practice, SoundsFollowTheSetting)
{
    app.App().Preferences().SetInt("settingSoundOnOff", 0);
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    Answer(app, 0);
    // The list must be entirely empty: the setting silences the button taps as well as the right
    // and wrong sounds.
    EXPECT_TRUE(app.Audio().played.isEmpty());
}

namespace {
// A real click at the middle of a button, on the window as drawn: it reaches the button only
// where the button is drawn on top.
void ClickAtMiddle(AppHarness& app, const QString& name)
{
    // Grabbing the window renders it, so the click meets the scene as it is drawn at this moment.
    app.App().Window()->grabWindow();
    const View button = app.Find(name);
    app.TapAt(button, button.Width() / 2, button.Height() / 2);
    app.Advance(0.3);
}
} // namespace

TEST_F(Practice, WhatToDoNextStaysOnScreenWhereverTheResultIsScrolledAndHomeGoesHome)
{
    const auto click = [&](const char* name) { ClickAtMiddle(app, name); };
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    TakeTest({});
    app.Advance(0.5);
    // At the top of a page of ten rows, try again is at hand.
    click("buttonReplay_Result");
    ASSERT_TRUE(app.IsActive("bodyTestScreen"));
    TakeTest({0});
    // 0 is the end of the page, as in ScrollResultsToEnd, and 1 is its top.
    for (const float position : {0.5f, 0.0f, 1.0f}) {
        app.Find("ScrollView_ResultScreenQuestion").SetNormalizedPosition(0, position);
        app.Advance(0.3);
        EXPECT_TRUE(app.IsActive("bottomBar_Result")) << position;
    }
    // Home is home, not the exam list the test was started from.
    click("buttonQuit_Result");
    EXPECT_TRUE(app.IsActive("mainScreen"));
    // The stack must hold the main screen alone. Were the topic or exam screen left under it, the
    // back key would return there.
    EXPECT_EQ(UIScreenController::uIScreenController->stack_ScreensShowing,
              QStringList({"mainScreen"}));
}

TEST_F(Practice, TheResultOffersATestOfItsMistakesWhenThereWereAny)
{
    const auto practise = [&] { return app.Find("buttonPractiseMistakes_Result"); };
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    // Positions 4, 7 and 9 are missing from the list and so answered wrong. Question numbers start
    // at 1, which makes the mistakes E1 5, E1 8 and E1 10, in the order of the test.
    TakeTest({0, 1, 2, 3, 5, 6, 8});
    ASSERT_TRUE(practise().IsShownOnScreen());
    EXPECT_EQ(app.Text("txtPractiseMistakes_Result"), "Practise these mistakes");
    ClickAtMiddle(app, "buttonPractiseMistakes_Result");
    ASSERT_TRUE(app.IsActive("bodyTestScreen"));
    EXPECT_EQ(Game().testKind, TestKind::Mistakes);
    QStringList questions;
    for (const ExerciseEntity& exercise : Game().myListExercise)
        questions << exercise.question;
    EXPECT_EQ(questions, QStringList({"E1 5", "E1 8", "E1 10"}));
    // All right this time: nothing more to practise.
    TakeTest({0, 1, 2});
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    EXPECT_TRUE(app.IsActive("bottomBar_Result"));
    EXPECT_FALSE(practise().IsShownOnScreen());
}

namespace {
// Another connection holding the write lock of the user database, as a second process would.
class UserDatabaseLock
{
public:
    // Opens without the flag that creates a file, so the database must already exist; take the
    // lock after Boot.
    explicit UserDatabaseLock(const AppHarness& app)
        : db_(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE)
    {
        db_.exec("BEGIN EXCLUSIVE");
    }

private:
    // Holds the transaction open for as long as the object lives. Closing the connection rolls it
    // back, so destroying the object releases the lock and writes nothing.
    SQLite::Database db_;
};

int NotSavedLogLines(const AppHarness& app)
{
    return int(std::count_if(app.Log().begin(), app.Log().end(), [](const QString& line) {
        return line.startsWith("The result could not be saved");
    }));
}

// Mixed and random tests draw from every topic, where the first option is not always right.
QString Percent(int right, int total)
{
    // Computes in float and cuts the fraction, the same steps the ScoreBands test checks, so the
    // expected text agrees with the screen at the boundaries.
    return QString::number(int(float(right) / float(total) * 100.0f)) + "%";
}

// The result page as the learner needs it: a row per question, the score, and the buttons;
// the next test among them when `offersNext`.
void ExpectCompleteResult(AppHarness& app, int questions, const QString& firstQuestion,
                          const QString& percent, bool offersNext = true)
{
    const View results = app.Find("wrapTestResultContent");
    int shown = 0;
    // Counts active rows and not children, because the list can hold hidden rows beyond those of
    // this test.
    for (int i = 0; i < results.ChildCount(); ++i)
        shown += results.Child(i).IsActive();
    EXPECT_EQ(shown, questions);
    EXPECT_EQ(results.Child(0).FindChild("txtQuestionResultItem").Text(), firstQuestion);
    app.Advance(2.0);
    EXPECT_EQ(app.Text("TextPercentScore_Result"), percent);
    ScrollResultsToEnd(app);
    for (const char* button : {"buttonReplay_Result", "buttonQuit_Result"})
        EXPECT_TRUE(app.Find(button).IsShownOnScreen()) << button;
    EXPECT_EQ(app.Find("buttonNextExam").IsShownOnScreen(), offersNext);
}
} // namespace

TEST_F(Practice, AScoreThatCannotBeStoredIsToldOnACompleteResultScreen)
{
    StoreExam(2, 10, 5);
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 1));
    // Taken once the exam is open, so opening it is unaffected and the writes during the test are
    // what fail.
    auto lock = std::make_unique<UserDatabaseLock>(app);
    TakeTest({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    ExpectCompleteResult(app, 10, "E2 1", "80%");
    EXPECT_TRUE(app.Find("TextNotSaved_Result").IsShownOnScreen());
    EXPECT_EQ(app.Text("TextNotSaved_Result"), "This result could not be saved.");
    EXPECT_EQ(NotSavedLogLines(app), 1);
    // The exam's row keeps the score that is stored, not the one that was lost.
    EXPECT_EQ(Text(ExamRow(app, 1), "txtButtonExamScore"), "50%");
    // Released before the check below reads the database and before the replay, which has to be
    // able to save.
    lock.reset();
    EXPECT_EQ(Stored(2)->ExamScore, 5);

    app.Tap("buttonReplay_Result");
    TakeTest({0, 1, 2});
    ExpectCompleteResult(app, 10, "E2 1", "30%");
    EXPECT_FALSE(app.Find("TextNotSaved_Result").IsShownOnScreen());
    EXPECT_EQ(Stored(2)->ExamScore, 3);
    EXPECT_EQ(Text(ExamRow(app, 1), "txtButtonExamScore"), "30%");
    // Still the one line from the lost result: the replay was saved and must not log again.
    EXPECT_EQ(NotSavedLogLines(app), 1);
}

TEST_F(Practice, MixedAndRandomResultsStayCompleteWhileTheStoreIsLocked)
{
    auto lock = std::make_unique<UserDatabaseLock>(app);
    OpenMixed(app);
    app.Tap(app.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
    const QString firstMixed = Game().myListExercise[0].question;
    TakeTest({0, 1});
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    // Only a stored result opens the next test of the progression.
    ExpectCompleteResult(app, 10, firstMixed, Percent(Screen().countTrueChoices, 10), false);
    EXPECT_TRUE(app.Find("TextNotSaved_Result").IsShownOnScreen());
    // Back on the progression, the test is not counted as taken.
    app.Tap("buttonBack");
    app.Advance(0.2);
    ASSERT_TRUE(app.IsActive("mixedScreen"));
    EXPECT_FALSE(app.Find("wrapButtonMixed").Child(0).FindChild("objectScoreItem").IsActive());
    EXPECT_TRUE(
        app.Find("wrapButtonMixed").Child(0).FindChild("backgroundDoneMixedItem").IsActive());

    // A random test stores nothing, so it has nothing to warn about.
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.2);
    }
    app.Tap("buttonTestRandom_HomeScreen");
    ASSERT_TRUE(app.IsActive("testScreen"));
    const QString firstRandom = Game().myListExercise[0].question;
    TakeTest({});
    ExpectCompleteResult(app, 10, firstRandom, Percent(Screen().countTrueChoices, 10));
    EXPECT_FALSE(app.Find("TextNotSaved_Result").IsShownOnScreen());
    // The single line belongs to the mixed test; the random one added none.
    EXPECT_EQ(NotSavedLogLines(app), 1);
    lock.reset();
    DataService user(app.App().Files(), "UserDB.db");
    // Confirms that the lock did its work and the mixed result was really lost, so the test taken
    // next is the first one stored.
    EXPECT_EQ(user.CountMixedByLevelID_UserDB(1), 0);

    // A test taken before has the next one open: a lost result of it still offers that one.
    ScrollResultsToEnd(app);
    app.Tap("buttonQuit_Result");
    app.Advance(0.2);
    OpenMixed(app);
    app.Tap(app.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
    TakeTest({});
    ScrollResultsToEnd(app);
    app.Tap("buttonReplay_Result");
    // Nine answers are given with the database free, and the lock is taken just before the tenth.
    // The earlier stored result of this mixed test stays in place while the replay's result is
    // lost.
    for (int i = 0; i < 9; ++i) {
        Answer(app, 0);
        Next(app);
    }
    lock = std::make_unique<UserDatabaseLock>(app);
    Answer(app, 0);
    Next(app);
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    ExpectCompleteResult(app, 10, Game().myListExercise[0].question,
                         Percent(Screen().countTrueChoices, 10));
    EXPECT_TRUE(app.Find("TextNotSaved_Result").IsShownOnScreen());
}

TEST_F(Practice, EveryResultBarShowsThisTestsScore)
{
    struct Case
    {
        int topic, exam;
        // Passed to TakeTest: the first pass scores `ratio`, the second none.
        QList<int> firstPass, secondPass;
        // In the second case TakeTest({1}) taps position 1 for the first question and 0 for the
        // second, both right, for 2 of 2. TakeTest({0}) swaps the taps and gets both wrong.
        float ratio;
        // Time on the first result before replaying; a quick replay finds its count-up and
        // bars still running.
        double pause;
    };
    // In "Columns" the right option is second on screen for the first question.
    for (const Case& c :
         {Case{1, 1, {0, 1, 2, 3, 4, 5, 6, 7}, {}, 0.8f, 2.0}, Case{2, 0, {1}, {0}, 1.0f, 0.0}}) {
        OpenTopic(app, c.topic);
        app.Tap(ExamRow(app, c.exam));
        TakeTest(c.firstPass);
        app.Advance(c.pause);
        // Without a pause the first result's bars are still moving, so there are no final values
        // to check yet.
        if (c.pause > 0.0) {
            EXPECT_FLOAT_EQ(app.Find("processBarTrue_Result").FillAmount(), c.ratio);
            EXPECT_FLOAT_EQ(app.Find("processBarFalse_Result").FillAmount(), 1.0f);
        }
        ScrollResultsToEnd(app);
        app.Tap("buttonReplay_Result");
        TakeTest(c.secondPass);
        // The second pass must score nothing, or the zero checks below would prove nothing about
        // values left over from the first result.
        ASSERT_EQ(Screen().countTrueChoices, 0) << c.topic;
        // Long enough for an animation left from the first result to finish as well; if it still
        // ran, it would overwrite the 0% with the old score.
        app.Advance(2.0);
        EXPECT_EQ(app.Text("TextPercentScore_Result"), "0%") << c.topic;
        EXPECT_FLOAT_EQ(app.Find("processBarTrue_Result").FillAmount(), 0.0f) << c.topic;
        EXPECT_FLOAT_EQ(app.Find("processBarFalse_Result").FillAmount(), 1.0f) << c.topic;
        const View row = ExamRow(app, c.exam);
        EXPECT_EQ(Text(row, "txtButtonExamScore"), "0%") << c.topic;
        EXPECT_FLOAT_EQ(row.FindChild("imageIconPercent").FillAmount(), 0.0f) << c.topic;
        ScrollResultsToEnd(app);
        // Goes back to the home screen, where OpenTopic has to start for the next case.
        QuitResultToHome(app);
    }
}

TEST(AnsweredQuestion, ShowsItsGapFilledAndAWrongAnswerNamesTheChoice)
{
    AppHarness app;
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.3);
    struct Step
    {
        int position;
        const char* question;
        const char* explanation;
    };
    // A gap gets the right option in bold, whichever was chosen; a question without one stays.
    const Step steps[] = {
        {0, "One plus one is <b>two</b>.", "You chose “one”. One and one make two."},
        {1, "Pick the colour of grass.", "You chose “blue”."},
        {0, "Which is a fruit?", "An apple grows on a tree."},
    };
    for (const Step& step : steps) {
        // Before the answer the question is plain text. It turns to rich text only to show the
        // bold option, and must be back to plain when the next question appears.
        EXPECT_FALSE(app.Find("TextQuestion").Object()->property("richText").toBool());
        Answer(app, step.position);
        app.Advance(0.3);
        EXPECT_EQ(app.Text("TextQuestion"), QString::fromUtf8(step.question));
        EXPECT_TRUE(app.Find("wrapTextExplanation").IsShownOnScreen()) << step.question;
        EXPECT_EQ(app.Text("TextExplanation"), QString::fromUtf8(step.explanation));
        Next(app);
    }

    // With answers only recorded, nothing tells what was right.
    app.App().Preferences().SetInt("settingQuickResultOnOff", 0);
    app.Tap("buttonBack");
    app.Advance(0.2);
    app.Tap(ExamRow(app, 1));
    app.Advance(0.3);
    Answer(app, 1);
    // The gap stays unfilled even after an answer, because filling it would reveal the right
    // option.
    EXPECT_EQ(app.Text("TextQuestion"), "The sky is ___.");
    EXPECT_FALSE(app.Find("TextQuestion").Object()->property("richText").toBool());
}
