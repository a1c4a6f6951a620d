/*
 * Follows exam names and the pass mark through the screens where a learner meets them. A small
 * course with one named and one unnamed exam in its second topic is booted, and Take() answers a
 * test to its end so that the result screen can be read. Names are compared in the list, the
 * header and the favorites database; colours and praise are compared between the result screen and
 * the lists. The helpers act on the test currently open, so an exam must be opened before Take()
 * is called.
 */
#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

#include <gtest/gtest.h>

using namespace PracticeFixtures;

// What the learner reads about tests: a topic has tests, a test has questions, an exam goes by
// its name from the course, and one pass mark decides every colour and word of praise.
namespace {
// Topic "Tenses" holds exams 3 and 4: their ids are not their places in the list.
std::shared_ptr<FixtureCourse> NamedCourse()
{
    // "Past forms" has ten questions so that each right answer is worth 10 %. The other exams have
    // no name, which brings out the numbered one.
    return FixtureCourse::FromText(
        {{"01.level", QStringLiteral("level: Level\ndescription: d\nmixed: Mixed\nmixed-size: 10\n"
                                     "topic: Basics\nexam:\n") +
                          Exercises(2, "A") + "exam:\n" + Exercises(2, "B") +
                          "topic: Tenses\nexam: Past forms\n" + Exercises(10, "P") + "exam:\n" +
                          Exercises(2, "Q")}});
}

// Answers every question of the test on screen, the first `right` of them rightly.
void Take(AppHarness& app, int questions, int right)
{
    // Choice 0 is the right one in these exercises and 1 a wrong one. With 10 questions and 7
    // right, questions 0 to 6 get choice 0 and 7 to 9 get choice 1; the last Next() leads to the
    // result.
    for (int i = 0; i < questions; ++i) {
        Answer(app, i < right ? 0 : 1);
        Next(app);
    }
}

QString Labels(const AppHarness& app, const char* list, const char* label)
{
    // Joins one label of each row into a single string, so one comparison covers texts, order and
    // number of rows.
    return app.Rows(list, [label](const View& row) { return row.FindChild(label).Text(); })
        .join(" | ");
}
} // namespace

TEST(Wording, TestsGoByTheirCourseNamesInTheListTheHeaderAndANewFavorite)
{
    AppHarness app(NamedCourse());
    app.Boot();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    EXPECT_EQ(app.Find("wrapButtonTopic").Child(2).FindChild("txtButtonTopicInfoExam").Text(),
              "2 tests");
    app.Tap(app.Find("wrapButtonTopic").Child(2));
    app.Advance(0.1);
    // The unnamed exam is numbered by its place within the topic, 2, and not by its id, 4.
    EXPECT_EQ(Labels(app, "wrapButtonExam", "txtButtonExamName"), "Past forms | Exam 2");

    app.Tap(ExamRow(app, 0));
    EXPECT_EQ(app.Text("txtName_Header"), "Past forms");
    app.Tap("buttonBookmark_TestScreen");
    {
        // Opens the user database separately, so the check covers what was stored and not what the
        // screen shows. The block closes it before the test goes on.
        DataService user(app.App().Files(), "UserDB.db");
        const auto favorite =
            user.GetDataFavoriteByExerciseID_UserDB(app.App().Game().tempCurrentExerciseID);
        ASSERT_TRUE(favorite);
        EXPECT_EQ(favorite->ExamName, "Past forms");
        // The path runs from the inside out: exam, topic, level.
        EXPECT_EQ(favorite->ExercisePath, "Past forms/Tenses/Level");
    }

    Take(app, 10, 10);
    ASSERT_TRUE(app.IsActive("bodyResultScreen"));
    EXPECT_EQ(app.Text("TextTotal_Result"), "Questions");
    // The button for the next exam comes at the end of the results and has to be scrolled into
    // view.
    ScrollResultsToEnd(app);
    app.Tap("buttonNextExam");
    app.Advance(0.1);
    EXPECT_EQ(app.Text("txtName_Header"), "Exam 2");
    EXPECT_EQ(app.App().Game().tempExamName, "Exam 2");
}

TEST(Wording, OnePassMarkColoursTheListsTheScoreAndThePraise)
{
    AppHarness app(NamedCourse());
    app.Boot();
    OpenTopic(app, 2);
    const LanguageController& language = *LanguageController::languageController;
    // 7 of 10 lies exactly on the mark and 6 just below it. Because 7 comes first, the 6 also
    // shows that the list takes the colour of the latest result, not of the best.
    for (const int right : {7, 6, 0, 10}) {
        const bool passed = right >= 7;
        const Rgba colour = passed ? Palette::Current().accent : Palette::Current().warningStrong;
        app.Tap(ExamRow(app, 0));
        Take(app, 10, right);
        ASSERT_TRUE(app.IsActive("bodyResultScreen")) << right;
        EXPECT_EQ(app.Find("TextPercentScore_Result").Color(), colour) << right;
        EXPECT_EQ(app.IsActive("light_Result"), passed) << right;
        const QString praise = app.Text("TextCongralution_Result");
        // Checked against both lists, so a phrase found in both, or in neither, fails.
        EXPECT_EQ(language.listCongratulationGood.contains(praise), passed) << right;
        EXPECT_EQ(language.listCongratulationBad.contains(praise), !passed) << right;
        app.Tap("buttonBack");
        app.Advance(0.2);
        // The rows exist to be read only once the list is back on show, so the test stops here if
        // it isn't.
        ASSERT_TRUE(app.IsActive("examScreen"));
        EXPECT_EQ(ExamRow(app, 0).FindChild("imageIconExam").Color(), colour) << right;
        EXPECT_EQ(ExamRow(app, 0).FindChild("imageIconPercent").Color(), colour) << right;
    }
    // Praise said at a full score claims no slips.
    for (const QString& phrase : language.listCongratulationGood)
        EXPECT_FALSE(phrase.contains(QLatin1String("slip"))) << phrase.toStdString();

    // A mixed test at the same 70 % passes too.
    app.PressBack();
    app.Advance(0.2);
    app.Tap("buttonMixed_TopicScreen");
    app.Advance(0.1);
    app.Tap(app.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
    app.Advance(0.1);
    // Ten questions, as the course's mixed-size says, with seven right: again exactly on the mark.
    Take(app, 10, 7);
    EXPECT_TRUE(app.IsActive("light_Result"));
    app.Tap("buttonBack");
    app.Advance(0.2);
    ASSERT_TRUE(app.IsActive("mixedScreen"));
    EXPECT_EQ(app.Find("wrapButtonMixed").Child(0).FindChild("imageIconMixed").Color(),
              Palette::Current().accent);
}
