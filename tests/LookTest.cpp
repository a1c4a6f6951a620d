#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "engagement/SettingPopup.h"
#include "platform/PreferenceStore.h"
#include "shell/Palette.h"

#include <QColor>
#include <QSet>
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

    ChooseTheme(app, "buttonThemeLight_Setting");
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
    const qsizetype style = dark.indexOf("body, p, li, td { color: #e8e8e8; }");
    ASSERT_GE(style, 0) << dark.toStdString();
    EXPECT_LT(style, dark.indexOf("<body>"));
}
