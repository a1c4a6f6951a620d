/*
 * Takes the app from the home screen through settings, theory, a whole test, its result, the
 * favorites and the mixed tests, and reads the accessibility tree at each stop. Read collects the
 * roles and names of the shown items, and Check fails when a control has no name or when there is
 * nothing to read at all. The stops depend on their order, since they share one running app: the
 * bookmark set during the test is what the favorites list shows later.
 */
#include "PracticeFixtures.h"
#include "shell/GameController.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// The roles a learner can operate, which therefore need a name; an item of another role, such as
// plain text, may go without.
bool Interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

struct Reading
{
    // Every shown interactive item without a name, by its object name.
    QStringList unnamed;
    // What a screen reader reads, in its order: "role: name" of every named item shown.
    QStringList read;
};

void Walk(QAccessibleInterface* node, Reading& reading)
{
    // A hidden or offscreen node ends the walk for its whole subtree, not just for itself.
    if (!node || node->state().invisible || node->state().offscreen)
        return;
    const QString name = node->text(QAccessible::Name);
    // A node need not have a QObject behind it; such a one is listed as "?".
    if (Interactive(node->role()) && name.isEmpty())
        reading.unnamed << (node->object() ? node->object()->objectName() : QStringLiteral("?"));
    // The node is added before its children, so positions in the list follow the tree from the top
    // and can be compared as reading order.
    if (!name.isEmpty())
        reading.read << QStringLiteral("%1: %2").arg(int(node->role())).arg(name);
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), reading);
}

Reading Read(AppHarness& app)
{
    app.Frames(2);
    Reading reading;
    Walk(QAccessible::queryAccessibleInterface(app.App().Window()), reading);
    return reading;
}

// Builds the very string Walk stores, with the role as its number, so that contains and indexOf
// can match a whole entry.
QString Role(QAccessible::Role role, const QString& name)
{
    return QStringLiteral("%1: %2").arg(int(role)).arg(name);
}

class Accessibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switched on before the app boots; the setting belongs to the whole process, so TearDown
        // switches it off again.
        QAccessible::setActive(true);
        app.Boot();
        app.Advance(8.0);
    }
    void TearDown() override { QAccessible::setActive(false); }
    // Checks the screen shown now, named `screen` in the failure.
    Reading Check(const char* screen)
    {
        const Reading reading = Read(app);
        EXPECT_TRUE(reading.unnamed.isEmpty())
            << screen << ": " << reading.unnamed.join(", ").toStdString();
        EXPECT_FALSE(reading.read.isEmpty()) << screen;
        return reading;
    }

    AppHarness app;
};
} // namespace

// Each screen and popup on the learner's way: no control a screen reader reaches goes unnamed.
TEST_F(Accessibility, EveryControlOfEveryScreenHasAName)
{
    const Reading home = Check("home");
    // The header comes first, as it stands first on the screen.
    EXPECT_LT(home.read.indexOf(Role(QAccessible::Button, "Settings")),
              home.read.indexOf(Role(QAccessible::Button, "Theory notes")));
    app.Tap("buttonSetting");
    Check("settings");
    app.Tap("buttonSettingBackdrop");
    app.Tap("buttonTheory_HomeScreen");
    app.Advance(0.4);
    Check("theory");
    app.Tap("buttonClose_TheoryPopup");
    app.Advance(0.4);

    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.2);
    Check("topics");
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    app.Advance(0.2);
    Check("exams");
    app.Tap(ExamRow(app, 0));
    app.Advance(0.4);
    const Reading question = Check("question");
    EXPECT_TRUE(question.read.contains(Role(QAccessible::Button, "A, one")))
        << question.read.join("\n").toStdString();
    // The progress bar is named by its position: the first of three exercises.
    EXPECT_TRUE(question.read.contains(Role(QAccessible::ProgressBar, "1/3")))
        << question.read.join("\n").toStdString();
    // The first question's answer is B: A is read as chosen and wrong, B as right.
    Answer(app, 0);
    app.Advance(0.4);
    const Reading answered = Check("answered");
    EXPECT_TRUE(answered.read.contains(Role(QAccessible::Button, "A, one, selected, wrong")))
        << answered.read.join("\n").toStdString();
    EXPECT_TRUE(answered.read.contains(Role(QAccessible::Button, "B, two, right")));
    // Puts a row in the favorites list, which is tapped there as Child(0).
    app.Tap("buttonBookmark_TestScreen");
    GameController& game = app.App().Game();
    while (game.tempCurrentExerciseNumb < game.tempCountExercise) {
        // The exercise on show is already answered, so each round moves on first. The second check
        // keeps Answer from running once Next has brought the number up to the count.
        Next(app);
        if (game.tempCurrentExerciseNumb < game.tempCountExercise)
            Answer(app, 0);
    }
    app.Advance(2.0);
    const Reading result = Check("result");
    // The score is taken from the screen, so the check holds for whatever percentage the answers
    // gave.
    EXPECT_TRUE(
        result.read.contains(Role(QAccessible::StaticText, app.Text("TextPercentScore_Result"))))
        << result.read.join("\n").toStdString();
    // Walk skips offscreen items, so the last answers are read only after scrolling down to them.
    ScrollResultsToEnd(app);
    Check("every answer");
    QuitResultToHome(app);
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.2);
    Check("favorites");
    app.Tap(app.Find("wrapButtonFavorites").Child(0));
    app.Advance(0.4);
    Check("favorite");
    // One press goes back one screen: first from the favorite to the list, then to the home
    // screen.
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.3);
    }
    OpenMixed(app);
    app.Advance(0.2);
    Check("mixed tests");
}
