#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "engagement/SettingPopup.h"
#include "platform/PreferenceStore.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
QColor AsQColor(const Rgba& colour)
{
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

QColor ThemeColour(AppHarness& app, const char* role)
{
    return app.App().Theme()->property(role).value<QColor>();
}

// The colours the items named `name` on screen show (not the records of their rows), once the
// list has made them.
QSet<QRgb> Shown(AppHarness& app, const QString& name)
{
    EXPECT_TRUE(app.AwaitReal([&] { return !app.MadeItems(name).isEmpty(); }, 5.0))
        << name.toStdString();
    QSet<QRgb> colours;
    for (const View& item : app.MadeItems(name))
        colours.insert(item.Object()->property("color").value<QColor>().rgba());
    return colours;
}

QSet<QRgb> Colours(std::initializer_list<Rgba> colours)
{
    QSet<QRgb> set;
    for (const Rgba& colour : colours)
        set.insert(AsQColor(colour).rgba());
    return set;
}

// Opens topic `topic` and lets its rows be made.
void ShowExams(AppHarness& app, int topic)
{
    OpenTopic(app, topic);
    app.Advance(0.2);
}

void ChooseTheme(AppHarness& app, const char* button)
{
    app.Tap("buttonSetting");
    app.Tap(button);
    app.Tap("buttonSettingBackdrop");
    app.Frames(1);
}

class Look : public ::testing::Test
{
protected:
    void StoreExam(int examID, int count, int score)
    {
        DataService user(app.App().Files(), "UserDB.db");
        user.InsertExam_UserDB(examID, count, score);
    }

    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
} // namespace

// The colours the skin declares and those the logic set, on items and on list rows alike,
// change with the theme, and the choice is there at the next start.
TEST_F(Look, ADarkThemeTakesEffectAtOnceOnEveryViewAndSurvivesARestart)
{
    app.Device().darkSystem = false;
    app.Boot();
    StoreExam(1, 10, 8);
    ShowExams(app, 1);
    ASSERT_EQ(&Palette::Current(), &Palette::Light());
    EXPECT_EQ(Shown(app, "imageIconExam"),
              Colours({Palette::Light().accent, Palette::Light().divider}));

    ChooseTheme(app, "buttonThemeDark_Setting");
    const Palette& dark = Palette::Dark();
    EXPECT_EQ(&Palette::Current(), &dark);
    EXPECT_TRUE(app.App().Theme()->property("dark").toBool());
    for (const auto& [role, colour] : dark.Roles())
        EXPECT_EQ(ThemeColour(app, role.toLatin1().constData()), AsQColor(colour))
            << role.toStdString();
    // What the logic coloured by role: a taken exam's disc, an untaken one's and its number.
    EXPECT_EQ(Shown(app, "imageIconExam"), Colours({dark.accent, dark.divider}));
    EXPECT_EQ(Shown(app, "txtButtonExamNumb"), Colours({dark.textOnStatus, dark.textMuted}));
    EXPECT_EQ(ExamRow(app, 1).FindChild("imageIconExam").Color(), dark.divider);
    app.Tap("buttonSetting");
    EXPECT_EQ(app.Find("iconThemeDark_Setting").Picture(), "icon:radio_button_checked");
    EXPECT_EQ(app.Find("iconThemeLight_Setting").Picture(), "icon:radio_button_unchecked");

    app.Boot();
    EXPECT_EQ(&Palette::Current(), &dark);
    EXPECT_EQ(ThemeColour(app, "background"), AsQColor(dark.background));
    ShowExams(app, 1);
    EXPECT_EQ(Shown(app, "imageIconExam"), Colours({dark.accent, dark.divider}));

    // An item outside lists that the logic coloured: the right answer's explanation panel.
    app.Tap(ExamRow(app, 0));
    app.Advance(0.3);
    Answer(app, 0);
    EXPECT_EQ(app.Find("wrapExplanation").Object()->property("color").value<QColor>(),
              AsQColor(dark.accentSoft));
    ChooseTheme(app, "buttonThemeLight_Setting");
    EXPECT_EQ(app.Find("wrapExplanation").Object()->property("color").value<QColor>(),
              AsQColor(Palette::Light().accentSoft));
    app.PressBack();
    app.Advance(0.2);
    app.Tap("buttonYes");
    app.Advance(0.3);
    EXPECT_EQ(&Palette::Current(), &Palette::Light());
    EXPECT_EQ(ThemeColour(app, "background"), AsQColor(Palette::Light().background));
    EXPECT_EQ(Shown(app, "imageIconExam"),
              Colours({Palette::Light().accent, Palette::Light().divider}));
}

TEST_F(Look, FollowingTheSystemTakesItsLightnessUntilAThemeIsChosen)
{
    for (const bool systemDark : {false, true}) {
        app.Device().darkSystem = systemDark;
        app.Boot();
        EXPECT_EQ(&Palette::Current(), systemDark ? &Palette::Dark() : &Palette::Light());
        app.Tap("buttonSetting");
        EXPECT_EQ(app.Find("iconThemeSystem_Setting").Picture(), "icon:radio_button_checked");
        app.Tap("buttonSettingBackdrop");
    }
    ChooseTheme(app, "buttonThemeLight_Setting");
    EXPECT_EQ(&Palette::Current(), &Palette::Light());
    ChooseTheme(app, "buttonThemeSystem_Setting");
    EXPECT_EQ(&Palette::Current(), &Palette::Dark());
    // A stored value that names no theme follows the system.
    app.App().Preferences().SetInt("settingTheme", 7);
    app.Device().darkSystem = false;
    app.Boot();
    EXPECT_EQ(&Palette::Current(), &Palette::Light());
}

// A theory page is framed for a light page; in the dark its head gets the palette's colours.
TEST(LookOfPages, TheTheoryPageIsDrawnInTheDarkPalette)
{
    AppHarness app;
    app.Boot();
    const auto openPage = [&app] {
        app.Tap("buttonTheory_HomeScreen");
        app.Advance(0.3);
        app.Tap(app.Find("wrapButtonTheory").Child(1));
        const QString page = app.Text("txtPage_InAppBrowser");
        app.Tap("buttonClose_InAppBrowser");
        app.Tap("buttonClose_TheoryPopup");
        app.Advance(0.4);
        return page;
    };
    const QString light = openPage();
    EXPECT_FALSE(light.contains("#e8e8e8")) << light.toStdString();
    ChooseTheme(app, "buttonThemeDark_Setting");
    const QString dark = openPage();
    const qsizetype style =
        dark.indexOf("html body, html p, html li, table td { color: #e8e8e8; }");
    ASSERT_GE(style, 0) << dark.toStdString();
    EXPECT_LT(style, dark.indexOf("<body>"));
}

TEST_F(Look, TheTextSizeStepsFrom85To150AtOnceAndSurvivesARestart)
{
    app.Boot();
    const auto bodySize = [this] { return app.App().Theme()->property("fontBody").toInt(); };
    const auto labelSize = [this] {
        return app.Find("txtSound_Setting").Object()->property("font").value<QFont>().pixelSize();
    };
    app.Tap("buttonSetting");
    EXPECT_EQ(app.Text("txtTextSizeValue_Setting"), "100%");
    EXPECT_EQ(labelSize(), 42);
    for (const auto& [percent, size] : {std::pair{115, 48}, {130, 55}, {150, 63}}) {
        app.Tap("buttonTextLarger_Setting");
        EXPECT_EQ(app.Text("txtTextSizeValue_Setting"), QStringLiteral("%1%").arg(percent));
        EXPECT_EQ(bodySize(), size);
        EXPECT_EQ(labelSize(), size);
    }
    EXPECT_FALSE(app.Find("buttonTextLarger_Setting").IsInteractable());
    EXPECT_EQ(app.App().Preferences().GetInt("settingTextSize", 100), 150);

    app.Boot();
    EXPECT_EQ(bodySize(), 63);
    app.Tap("buttonSetting");
    EXPECT_EQ(app.Text("txtTextSizeValue_Setting"), "150%");
    for (int i = 0; i < 5; ++i)
        app.Tap("buttonTextSmaller_Setting");
    EXPECT_EQ(app.Text("txtTextSizeValue_Setting"), "85%");
    EXPECT_EQ(bodySize(), 36);
    EXPECT_FALSE(app.Find("buttonTextSmaller_Setting").IsInteractable());
    EXPECT_TRUE(app.Find("buttonTextLarger_Setting").IsInteractable());

    // A stored size between the steps (an edited file) reads as the nearest step.
    app.App().Preferences().SetInt("settingTextSize", 120);
    app.Boot();
    EXPECT_EQ(bodySize(), 48);
}

namespace {
// The labels on screen that are cut short (elided or out of lines), each by the names of the
// items above it.
QSet<QString> CutLabels(AppHarness& app)
{
    QSet<QString> cut;
    const std::function<void(QQuickItem*, const QString&)> walk = [&](QQuickItem* item,
                                                                      const QString& path) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        const QString here = item->objectName().isEmpty() ? path : path + "/" + item->objectName();
        if (item->property("truncated").toBool())
            cut.insert(here + " \"" + item->property("text").toString() + "\"");
        for (QQuickItem* child : item->childItems())
            walk(child, here);
    };
    walk(app.App().Window()->contentItem(), QString());
    return cut;
}

// Home, a level, a topic's exams, a question answered, the result, the settings, the
// favorites, a favorite and the mixed tests: what is cut at each step.
QList<QSet<QString>> WalkCutting(int textSize)
{
    AppHarness app;
    app.Boot();
    app.App().Preferences().SetInt("settingTextSize", textSize);
    app.Boot();
    QList<QSet<QString>> steps;
    const auto step = [&] {
        app.Advance(0.6);
        EXPECT_TRUE(app.AwaitReal([] { return true; }, 0.2));
        steps << CutLabels(app);
    };
    app.Advance(8.0);
    step();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    step();
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    step();
    app.Tap(ExamRow(app, 0));
    step();
    Answer(app, 0);
    app.Tap("buttonBookmark_TestScreen");
    step();
    GameController& game = app.App().Game();
    while (game.currentExerciseIndex < game.tempCountExercise) {
        Next(app);
        if (game.currentExerciseIndex < game.tempCountExercise)
            Answer(app, 1);
    }
    app.Advance(2.0);
    step();
    ScrollResultsToEnd(app);
    step();
    app.Tap("buttonSetting");
    step();
    app.Tap("buttonSettingBackdrop");
    QuitResultToHome(app);
    app.Tap("buttonFavorites_HomeScreen");
    step();
    app.Tap(app.Find("wrapButtonFavorites").Child(0));
    step();
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.3);
    }
    OpenMixed(app);
    step();
    return steps;
}
} // namespace

// Larger text wraps and its rows grow: nothing readable at the normal size is cut at 150%.
TEST(LookOfText, WhatIsWholeAtTheNormalSizeStaysWholeAt150)
{
    const QList<QSet<QString>> normal = WalkCutting(100);
    const QList<QSet<QString>> large = WalkCutting(150);
    ASSERT_EQ(normal.size(), large.size());
    for (int i = 0; i < normal.size(); ++i) {
        const QSet<QString> newlyCut = large[i] - normal[i];
        EXPECT_TRUE(newlyCut.isEmpty())
            << "step " << i << ": "
            << QStringList(newlyCut.begin(), newlyCut.end()).join("\n").toStdString();
    }
}

// The language choice is drawn by the skin in the learner's theme and text size, lies over the
// whole canvas and answers a click through the window.
TEST_F(Look, TheLanguageChoiceFollowsTheThemeAndTheTextSize)
{
    app.Boot();
    ChooseTheme(app, "buttonThemeDark_Setting");
    app.Tap("buttonSetting");
    for (int i = 0; i < 3; ++i)
        app.Tap("buttonTextLarger_Setting");
    const View field = app.Find("dropdownLanguage_Setting");
    const auto* fieldItem = qobject_cast<const QQuickItem*>(field.Object());
    app.TapAt(field, float(fieldItem->width() / 2), float(fieldItem->height() / 2));
    app.Frames(1);

    const View choices = app.Find("choices");
    ASSERT_TRUE(choices.IsShownOnScreen());
    EXPECT_EQ(qobject_cast<const QQuickItem*>(choices.Object())->size(), QSizeF(1080, 1920));
    const auto isGerman = [](const View& row) {
        return row.Object()->property("modelData").toString() == "Deutsch";
    };
    QList<View> rows;
    ASSERT_TRUE(app.AwaitReal([&] {
        rows = app.MadeItems("choice");
        return std::any_of(rows.begin(), rows.end(), isGerman);
    }));
    QQuickItem* text = nullptr;
    for (QQuickItem* child : qobject_cast<const QQuickItem*>(rows.first().Object())->childItems())
        if (child->property("font").isValid())
            text = child;
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("font").value<QFont>().pixelSize(),
              app.App().Theme()->property("fontBody").toInt());
    EXPECT_EQ(text->property("color").value<QColor>(), ThemeColour(app, "text"));

    const auto german = std::find_if(rows.begin(), rows.end(), isGerman);
    const auto* row = qobject_cast<const QQuickItem*>(german->Object());
    app.TapAt(*german, float(row->width() / 2), float(row->height() / 2));
    app.Advance(0.2);
    EXPECT_FALSE(choices.IsShownOnScreen());
    EXPECT_EQ(field.Options().value(field.Value()), "Deutsch");
    EXPECT_NE(app.Text("txtRateUs"), "Rate the app");

    // A click beside the card closes the list and changes nothing.
    app.TapAt(field, float(fieldItem->width() / 2), float(fieldItem->height() / 2));
    app.Frames(1);
    ASSERT_TRUE(choices.IsShownOnScreen());
    app.TapAt(choices, 20, 20);
    app.Frames(1);
    EXPECT_FALSE(choices.IsShownOnScreen());
    EXPECT_EQ(field.Options().value(field.Value()), "Deutsch");
}

// The course's longest level and mixed-test names read whole at 150%: the titles wrap.
TEST(LookOfText, TitlesOfTheCourseWrapAt150)
{
    AppHarness app{FixtureCourse::FromText(
        {{"01.level", QStringLiteral("level: Upper-intermediate (B2)\ndescription: d\n"
                                     "mixed: Upper-intermediate mixed tests\nmixed-size: 10\n"
                                     "topic: Reported speech and reporting verbs\nexam:\n") +
                          Exercises(10, "E")}})};
    app.Boot();
    app.App().Preferences().SetInt("settingTextSize", 150);
    app.Boot();
    app.Advance(8.0);
    const auto whole = [&](const char* name) {
        return !app.Find(name).Object()->property("truncated").toBool();
    };
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.3);
    EXPECT_TRUE(whole("txtName_Header"));
    EXPECT_TRUE(whole("txtButtonMixedName"));
    app.Tap("buttonMixed_TopicScreen");
    app.Advance(0.3);
    EXPECT_TRUE(whole("txtName_Header")) << app.Text("txtName_Header").toStdString();
}
