#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "shell/GameController.h"

#include <QAccessible>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// Whether `word` is the name of a glyph of the icon font: its ligatures draw such a name as one
// picture.
bool IsGlyphName(const QString& word)
{
    if (word.size() < 2)
        return false;
    QTextLayout layout(word, QFont(QStringLiteral("Material Icons")));
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    return glyphs == 1;
}

// The parts of a name that a screen reader would say as a glyph's name.
QStringList GlyphNames(const QString& name)
{
    QStringList glyphs;
    for (const QString& part : name.split(QStringLiteral(", ")))
        if (IsGlyphName(part))
            glyphs << part;
    return glyphs;
}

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

// Whether the item shows each of `words` as text in a font of words, as a course's own "apple"
// may be: a word that happens to name a glyph is no glyph then.
bool ShowsAsText(QObject* object, const QStringList& words)
{
    QStringList shown;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText") &&
            item->property("font").value<QFont>().family() != QLatin1String("Material Icons"))
            shown << item->property("text").toString();
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    if (auto* item = qobject_cast<QQuickItem*>(object))
        collect(item);
    for (const QString& word : words)
        if (!shown.contains(word))
            return false;
    return true;
}

struct Reading
{
    // Every shown interactive item without a name, by its object name.
    QStringList unnamed;
    // What a screen reader reads, in its order: "role: name" of every named item shown.
    QStringList read;
    // Every shown item read with a glyph's name, as "object name: name".
    QStringList glyphNamed;
    // Every shown item that is a QQuickItem, with what it is read as.
    QList<std::pair<QQuickItem*, QString>> items;
};

QString ObjectName(QAccessibleInterface* node)
{
    return node->object() ? node->object()->objectName() : QStringLiteral("?");
}

void Walk(QAccessibleInterface* node, Reading& reading)
{
    if (!node || node->state().invisible || node->state().offscreen)
        return;
    const QString name = node->text(QAccessible::Name);
    if (Interactive(node->role()) && name.isEmpty())
        reading.unnamed << ObjectName(node);
    if (!name.isEmpty())
        reading.read << QStringLiteral("%1: %2").arg(int(node->role())).arg(name);
    if (!GlyphNames(name).isEmpty() && !ShowsAsText(node->object(), GlyphNames(name)))
        reading.glyphNamed << ObjectName(node) + QStringLiteral(": ") + name;
    if (auto* item = qobject_cast<QQuickItem*>(node->object()))
        reading.items.push_back({item, QStringLiteral("%1 (%2)").arg(name, ObjectName(node))});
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
        QAccessible::setActive(true);
        app.Boot();
        app.Advance(8.0);
    }
    void TearDown() override { QAccessible::setActive(false); }
    // Checks the screen shown now, named `screen` in the failure: every control has a name,
    // and no name is a glyph's.
    Reading Check(const char* screen)
    {
        const Reading reading = Read(app);
        EXPECT_TRUE(reading.unnamed.isEmpty())
            << screen << ": " << reading.unnamed.join(", ").toStdString();
        EXPECT_TRUE(reading.glyphNamed.isEmpty())
            << screen << ": " << reading.glyphNamed.join("; ").toStdString();
        EXPECT_FALSE(reading.read.isEmpty()) << screen;
        return reading;
    }
    // Checks that while the popup named `popup` is open, the tree holds nothing of the layers
    // of the canvas beneath it; a notice above it stays.
    void CheckNothingBehind(const QString& popup)
    {
        ASSERT_TRUE(app.IsActive(popup)) << popup.toStdString();
        const auto* canvas = qobject_cast<const QQuickItem*>(app.App().Root().Object());
        // The place in the canvas's stack of the layer that holds `item`, or -1 above the canvas.
        const auto layer = [canvas](const QQuickItem* item) {
            for (; item; item = item->parentItem())
                if (item->parentItem() == canvas)
                    return int(canvas->childItems().indexOf(item));
            return -1;
        };
        const int open = layer(qobject_cast<const QQuickItem*>(app.Find(popup).Object()));
        QStringList behind;
        for (const auto& [item, read] : Check(popup.toUtf8().constData()).items) {
            const int at = layer(item);
            if (at >= 0 && at < open)
                behind << read;
        }
        EXPECT_TRUE(behind.isEmpty())
            << popup.toStdString() << " leaves in the tree: " << behind.join("; ").toStdString();
    }

    AppHarness app;
};
} // namespace

// Each screen and popup on the learner's way: no control a screen reader reaches goes unnamed,
// and none is read by the name of an icon's glyph.
TEST_F(Accessibility, EveryControlOfEveryScreenHasAName)
{
    // The walk can tell a glyph's name from a word.
    ASSERT_TRUE(IsGlyphName("shuffle"));
    ASSERT_EQ(GlyphNames("volume_up, Sound, toggle_on"), QStringList({"volume_up", "toggle_on"}));
    ASSERT_TRUE(GlyphNames("Random test, Levels: All").isEmpty());

    const Reading home = Check("home");
    // The header comes first, as it stands first on the screen.
    EXPECT_LT(home.read.indexOf(Role(QAccessible::Button, "Settings")),
              home.read.indexOf(Role(QAccessible::Button, "Theory notes")));
    app.Tap("buttonSetting");
    Check("settings");
    app.Tap("buttonSettingBackdrop");
    app.Tap("buttonRandomLevels_HomeScreen");
    app.Advance(0.4);
    Check("levels of the random test");
    app.PressBack();
    app.Advance(0.4);
    app.Tap("buttonMistakes_HomeScreen");
    app.Advance(0.2);
    Check("mistakes");
    app.PressBack();
    app.Advance(0.2);
    app.Tap("buttonProgress_HomeScreen");
    app.Advance(0.2);
    Check("progress");
    app.PressBack();
    app.Advance(0.2);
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
    EXPECT_TRUE(question.read.contains(Role(QAccessible::RadioButton, "A, one")))
        << question.read.join("\n").toStdString();
    EXPECT_TRUE(question.read.contains(Role(QAccessible::ProgressBar, "1/3")))
        << question.read.join("\n").toStdString();
    // An option reads as checked once chosen, and as right or wrong once marked.
    const auto option = [&](int position) {
        QAccessibleInterface* read =
            QAccessible::queryAccessibleInterface(Choice(app, position).Object());
        return std::pair(bool(read->state().checked),
                         read->text(QAccessible::Description).toStdString());
    };
    EXPECT_EQ(option(0), std::pair(false, std::string()));
    // The first question's answer is B: A is read as chosen and wrong, B as right.
    Answer(app, 0);
    app.Advance(0.4);
    const Reading answered = Check("answered");
    EXPECT_TRUE(answered.read.contains(Role(QAccessible::RadioButton, "A, one")))
        << answered.read.join("\n").toStdString();
    EXPECT_EQ(option(0), std::pair(true, std::string("wrong")));
    EXPECT_EQ(option(1), std::pair(false, std::string("right")));
    EXPECT_TRUE(answered.read.contains(Role(QAccessible::StaticText, "Wrong: 1")))
        << answered.read.join("\n").toStdString();
    app.Tap("buttonBookmark_TestScreen");
    GameController& game = app.App().Game();
    while (game.currentExerciseIndex < game.tempCountExercise) {
        Next(app);
        if (game.currentExerciseIndex < game.tempCountExercise)
            Answer(app, 0);
    }
    app.Advance(2.0);
    const Reading result = Check("result");
    EXPECT_TRUE(
        result.read.contains(Role(QAccessible::StaticText, app.Text("TextPercentScore_Result"))))
        << result.read.join("\n").toStdString();
    ScrollResultsToEnd(app);
    Check("every answer");
    QuitResultToHome(app);
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.2);
    Check("favorites");
    app.Tap("filterBox");
    app.Advance(0.4);
    Check("favorites filter");
    app.PressBack();
    app.Advance(0.4);
    app.Tap(app.Find("wrapButtonFavorites").Child(0));
    app.Advance(0.4);
    Check("favorite");
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.3);
    }
    OpenMixed(app);
    app.Advance(0.2);
    Check("mixed tests");
}

// While a sheet or popup is open, a screen reader reaches only what it shows; closed, the
// screen below is read again.
TEST_F(Accessibility, WhatAPopupCoversLeavesTheTree)
{
    const auto check = [&](const QString& popup, const std::function<void()>& open) {
        open();
        app.Advance(0.4);
        CheckNothingBehind(popup);
        app.PressBack();
        app.Advance(0.4);
        EXPECT_FALSE(app.IsActive(popup)) << popup.toStdString();
        EXPECT_FALSE(Check("below " + popup.toUtf8()).items.empty());
    };
    check("settingPopup", [&] { app.Tap("buttonSetting"); });
    check("theoryPopup", [&] { app.Tap("buttonTheory_HomeScreen"); });
    check("randomLevelsPopup", [&] { app.Tap("buttonRandomLevels_HomeScreen"); });

    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.4);
    Answer(app, 0);
    app.Tap("buttonBookmark_TestScreen");
    check("confirmPopup", [&] { app.PressBack(); });
    app.PressBack();
    app.Advance(0.2);
    app.Tap("buttonYes");
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.3);
    }
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.2);
    check("favoritesFilterPopup", [&] { app.Tap("filterBox"); });
}

// A switch is read with its state, as on or off, and again once tapped.
TEST_F(Accessibility, ASwitchIsReadAsOnOrOff)
{
    app.Tap("buttonSetting");
    app.Advance(0.4);
    const auto read = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(app.Find(name).Object())
            ->text(QAccessible::Name)
            .toStdString();
    };
    const std::pair<const char*, const char*> switches[] = {
        {"buttonSound_Setting", "Sound"},
        {"buttonQuickResult_Setting", "Show right answers at once"},
    };
    for (const auto& [name, caption] : switches) {
        EXPECT_EQ(read(name), std::string(caption) + ", on");
        app.Tap(name);
        app.Frames(2);
        EXPECT_EQ(read(name), std::string(caption) + ", off");
    }
}
