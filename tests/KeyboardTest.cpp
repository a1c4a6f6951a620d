#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// One topic with theory, one exam of four questions of four options each.
std::shared_ptr<FixtureCourse> FourOptions()
{
    QString exam = QStringLiteral(
        "level: Level\nmixed: Mixed\ntopic: Topic\ntheory:\n<p>Notes</p>\nend theory\nexam:\n");
    for (int i = 1; i <= 4; ++i)
        exam += QStringLiteral("question: Q%1\nA: a\nB: b\nC: c\nD: d\nanswer: A\n").arg(i);
    return FixtureCourse::FromText({{"01.level", exam}});
}

class Keyboard : public ::testing::Test
{
protected:
    void Boot(bool desktop = true)
    {
        app.Device().keyboard = desktop;
        app.Boot();
        app.Advance(8.0);
    }
    // A key through the window system, then the frame that reads it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(app.App().Window(), key, modifiers);
        app.Frames(2);
    }
    void StartExam()
    {
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        app.Advance(0.3);
    }
    GameController& Game() { return app.App().Game(); }
    QQuickItem* Focused() { return app.App().Window()->activeFocusItem(); }
    std::string FocusedName() { return Focused() ? Focused()->objectName().toStdString() : ""; }
    // Tab until the control named `name` has the focus; false when the walk never meets it.
    bool TabTo(const QString& name)
    {
        // The lists make their rows when the window is drawn.
        app.App().Window()->grabWindow();
        for (int i = 0; i < 40; ++i) {
            if (Focused() && Focused()->objectName() == name)
                return true;
            Press(Qt::Key_Tab);
        }
        return false;
    }
    // Whether the focus lies inside the view named `name`.
    bool FocusIn(const QString& name)
    {
        const auto* view = qobject_cast<const QQuickItem*>(app.Find(name).Object());
        for (const QQuickItem* item = Focused(); item; item = item->parentItem())
            if (item == view)
                return true;
        return false;
    }
    // The keycaps on the options that show one.
    int KeyHintsShown()
    {
        int shown = 0;
        for (const View& hint : app.MadeItems("keyHint_Choice"))
            shown += hint.IsShownOnScreen();
        return shown;
    }

    int Chosen(int question) { return Game().chosenOptions[question].Index(); }
    bool Answered() { return TestScreen::testScreen->tempStatusChoice; }

    AppHarness app{FourOptions()};
};
} // namespace

TEST_F(Keyboard, NumbersAndLettersChooseOptionsAndEnterOrSpaceGoOn)
{
    Boot();
    StartExam();
    EXPECT_EQ(KeyHintsShown(), 4);
    // Nothing to go on to before an answer.
    Press(Qt::Key_Return);
    EXPECT_EQ(Game().currentExerciseIndex, 0);

    Press(Qt::Key_2);
    EXPECT_TRUE(Answered());
    EXPECT_EQ(Chosen(0), 1);
    EXPECT_EQ(KeyHintsShown(), 0);
    // The answer stands: another key changes nothing.
    Press(Qt::Key_1);
    EXPECT_EQ(Chosen(0), 1);
    Press(Qt::Key_Return);
    app.Advance(0.3);
    EXPECT_EQ(Game().currentExerciseIndex, 1);

    Press(Qt::Key_C);
    EXPECT_EQ(Chosen(1), 2);
    Press(Qt::Key_Space);
    app.Advance(0.3);
    EXPECT_EQ(Game().currentExerciseIndex, 2);

    // A popup takes the keys: nothing behind it is answered.
    Press(Qt::Key_Escape);
    ASSERT_TRUE(Game().confirmPopupShowStatus);
    Press(Qt::Key_A);
    EXPECT_FALSE(Answered());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Game().confirmPopupShowStatus);
    Press(Qt::Key_D);
    EXPECT_EQ(Chosen(2), 3);
}

TEST_F(Keyboard, WithoutAKeyboardNoOptionShowsAKeyAndKeysDoNothing)
{
    Boot(false);
    StartExam();
    EXPECT_EQ(KeyHintsShown(), 0);
    Press(Qt::Key_1);
    EXPECT_FALSE(Answered());
}

TEST_F(Keyboard, CtrlFOpensTheSearchOfTheScreenThatHasOne)
{
    Boot();
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(app.Find("searchInputField").HasFocus());

    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(app.Find("searchInputField").HasFocus());
    // Letters typed then go to the field, not to the options of a test.
    Press(Qt::Key_B);
    app.Advance(1.0);
    EXPECT_EQ(app.Text("searchInputField"), "b");

    app.PressBack();
    app.Advance(0.3);
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.1);
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(app.Find("searchInputField_Favorites").HasFocus());

    app.PressBack();
    app.Advance(0.3);
    app.Tap("buttonTheory_HomeScreen");
    app.Advance(0.3);
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(app.Find("searchInputField_TheoryPopup").HasFocus());
}

// Tab walks the controls, each showing a ring while it has the focus; the arrows walk the same
// chain; Enter taps the control with the focus.
TEST_F(Keyboard, TabAndTheArrowsMoveAVisibleFocusAndEnterTapsIt)
{
    Boot();
    const auto ringShown = [](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->z() == 101 && child->isVisible())
                return true;
        }
        return false;
    };
    Press(Qt::Key_Tab);
    QQuickItem* first = Focused();
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->metaObject()->indexOfSignal("tapped()"), 0)
        << first->objectName().toStdString();
    EXPECT_TRUE(ringShown(first));
    Press(Qt::Key_Tab);
    QQuickItem* second = Focused();
    EXPECT_NE(second, first);
    EXPECT_TRUE(ringShown(second));
    EXPECT_FALSE(ringShown(first));
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), first);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), second);

    for (int i = 0; i < 60 && Focused()->objectName() != "buttonSetting"; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(Focused()->objectName(), "buttonSetting");
    Press(Qt::Key_Return);
    EXPECT_TRUE(app.IsActive("settingPopup"));
}

// Enter on an exam opens it and the focus moves into the test: the next Enter or Space goes on
// to the next question instead of tapping the hidden exam again, which would start it afresh.
TEST_F(Keyboard, TheFocusMovesIntoWhatEnterOpened)
{
    Boot();
    OpenTopic(app, 1);
    ASSERT_TRUE(TabTo("btnExamItem"));
    Press(Qt::Key_Return);
    app.Advance(0.3);
    ASSERT_TRUE(app.IsActive("testScreen"));
    EXPECT_TRUE(FocusIn("testScreen")) << FocusedName();
    Press(Qt::Key_1);
    ASSERT_TRUE(Answered());
    Press(Qt::Key_Space);
    app.Advance(0.3);
    EXPECT_EQ(Game().currentExerciseIndex, 1);
    EXPECT_EQ(Chosen(0), 0);
    Press(Qt::Key_2);
    Press(Qt::Key_Return);
    app.Advance(0.3);
    EXPECT_EQ(Game().currentExerciseIndex, 2);
    EXPECT_EQ(Chosen(1), 1);
}

// A search field typed in keeps no key once its popup or screen has gone: the numbers choose.
TEST_F(Keyboard, AFieldThatWentTakesNoKey)
{
    Boot();
    app.Tap("buttonTheory_HomeScreen");
    app.Advance(0.3);
    Press(Qt::Key_F, Qt::ControlModifier);
    Press(Qt::Key_B);
    app.Advance(1.0);
    Press(Qt::Key_Escape);
    app.Advance(0.4);
    ASSERT_FALSE(app.IsActive("theoryPopup"));
    StartExam();
    Press(Qt::Key_2);
    EXPECT_TRUE(Answered());
    EXPECT_EQ(Chosen(0), 1);
    EXPECT_FALSE(app.Text("searchInputField_TheoryPopup").contains('2'));
}

// An open popup holds Tab and Enter: the focus walks its own controls alone, nothing behind it
// is tapped, and once it closes the focus is back where it was.
TEST_F(Keyboard, AnOpenPopupHoldsTabAndEnter)
{
    Boot();
    StartExam();
    Press(Qt::Key_1);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(Game().confirmPopupShowStatus);
    for (int i = 0; i < 6; ++i) {
        Press(Qt::Key_Tab);
        EXPECT_TRUE(FocusIn("confirmPopup")) << FocusedName();
    }
    Press(Qt::Key_Backtab);
    EXPECT_TRUE(FocusIn("confirmPopup")) << FocusedName();
    ASSERT_TRUE(TabTo("buttonNo"));
    Press(Qt::Key_Return);
    app.Advance(0.3);
    EXPECT_FALSE(Game().confirmPopupShowStatus);
    EXPECT_FALSE(app.IsActive("theoryPopup"));
    EXPECT_TRUE(app.IsActive("testScreen"));
    EXPECT_TRUE(FocusIn("testScreen")) << FocusedName();

    // The settings sheet holds the focus on its many rows too, and gives it back to the gear.
    ASSERT_TRUE(TabTo("buttonSetting"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(app.IsActive("settingPopup"));
    for (int i = 0; i < 30; ++i) {
        Press(Qt::Key_Tab);
        ASSERT_TRUE(FocusIn("settingPopup")) << i << ": " << FocusedName();
    }
    Press(Qt::Key_Escape);
    app.Advance(0.3);
    EXPECT_EQ(FocusedName(), "buttonSetting");
}

// A click lands on the control under the pointer, through the window, as a learner's does.
TEST(Pointer, AClickReachesTheControlUnderIt)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    // A translation service nobody answers: the buttons show, the popup opens.
    ASSERT_TRUE(WriteFile(app.DataFile("config.json"),
                          QByteArray(R"({"translateBase": "http://127.0.0.1:9"})")));
    app.Boot();
    app.Advance(1.0);
    const auto click = [&](const QString& name) {
        const View view = app.Find(name);
        app.TapAt(view, view.Width() / 2, view.Height() / 2);
        app.Advance(0.3);
    };

    // The levels chip on the random card, while the greeting moves the cards down.
    ASSERT_TRUE(app.IsActive("welcomePopup"));
    click("buttonRandomLevels_HomeScreen");
    EXPECT_TRUE(app.IsActive("randomLevelsPopup"));
    EXPECT_FALSE(app.IsActive("testScreen"));
    app.PressBack();
    app.Advance(0.4);

    // The translate buttons of a question.
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.3);
    app.Tap("buttonTranslate");
    for (const char* button : {"buttonTranslateRequirement", "buttonTranslateQuestion",
                               "buttonTranslateOption1", "buttonTranslateOption2"}) {
        click(button);
        EXPECT_TRUE(app.IsActive("translatePopup")) << button;
        app.PressBack();
        app.Advance(0.3);
    }
    // Nothing answered: back leaves without asking.
    for (int i = 0; i < 3; ++i) {
        app.PressBack();
        app.Advance(0.3);
    }

    // The clear mark of the favorites search, while the field it widens has the focus, once
    // the greeting no longer lies over the field.
    ASSERT_TRUE(app.AdvanceUntil([&app] { return !app.IsActive("welcomePopup"); }));
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.3);
    click("searchInputField_Favorites");
    ASSERT_TRUE(app.Find("searchInputField_Favorites").HasFocus());
    app.Type("searchInputField_Favorites", "one");
    click("buttonSearch_Favorites");
    EXPECT_EQ(app.Text("searchInputField_Favorites"), "");
}
