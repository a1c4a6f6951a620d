#include "AppHarness.h"
#include "Glyphs.h"
#include "PracticeFixtures.h"
#include "platform/PreferenceStore.h"
#include "shell/GameController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// Every interface language on the real skin, at 100% text size, on the screens a learner goes
// through first: every text is drawn in a font that has its script, and no label that is
// elided or held to a number of lines is cut short.
namespace {
// What goes wrong with the visible texts under `item`, as "name: text (why)": a text cut
// short, or drawn in part as boxes because no installed font has its script.
void CollectFaults(QQuickItem* item, QStringList& found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText")) {
        QString name = item->objectName();
        for (QQuickItem* up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
            name = up->objectName().isEmpty() ? QString() : up->objectName() + "/…";
        const QString text = item->property("text").toString();
        const QFont font = item->property("font").value<QFont>();
        if (item->property("truncated").toBool())
            found << QStringLiteral("%1: %2 (%3 wide, the text %4)")
                         .arg(name, text)
                         .arg(qRound(item->width()))
                         .arg(qRound(item->implicitWidth()));
        // Icons and emoji are drawn with fonts of their own.
        const Drawing drawing = Draw(font, text);
        if (font.family() == QLatin1String("Inter") && drawing.boxes > 0)
            found << QStringLiteral("%1: %2 (%3 boxes, drawn with %4)")
                         .arg(name, text)
                         .arg(drawing.boxes)
                         .arg(drawing.families.join(QStringLiteral(", ")));
    }
    for (QQuickItem* child : item->childItems())
        CollectFaults(child, found);
}

class Fit : public testing::TestWithParam<const char*>
{
protected:
    // What the screen shown cuts short, each line prefixed with the screen's name.
    void Check(const char* screen)
    {
        app.Advance(0.6);
        QStringList found;
        CollectFaults(app.App().Window()->contentItem(), found);
        for (const QString& line : found)
            faults << QString::fromLatin1(screen) + " " + line;
    }
    // Taps an option of the question shown: the right one, or a wrong one.
    void Answer(bool right)
    {
        const GameController& game = app.App().Game();
        const ExerciseEntity& exercise = game.myListExercise[game.currentExerciseIndex];
        for (int p = 0; p < exercise.options.size(); ++p) {
            if ((exercise.options[p].column == exercise.answer) == right) {
                app.Tap(app.Find("wrapButtonChoices_TestScreen").Child(p));
                app.Advance(0.4);
                return;
            }
        }
    }

    // Short course names, so that only the interface's own texts can be cut.
    AppHarness app{FixtureCourse::FromText({{"01.level", PracticeFixtures::Course()}})};
    QStringList faults;
};

TEST_P(Fit, NoLabelIsCutShortOrDrawnAsBoxesOnTheFirstScreens)
{
    app.Device().locale = QString::fromLatin1(GetParam());
    app.Boot();
    app.Advance(8.0);
    Check("home");
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    Check("topics");
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    Check("exams");
    app.Tap(app.Find("wrapButtonExam").Child(0));
    Check("test");
    Answer(false);
    app.Tap("buttonBookmark_TestScreen");
    Check("test-answered");
    GameController& game = app.App().Game();
    while (game.currentExerciseIndex < game.tempCountExercise) {
        Answer(game.currentExerciseIndex % 3 != 1);
        app.Tap("buttonNext");
        app.Advance(0.3);
    }
    app.Advance(2.0);
    Check("result");
    app.Find("ScrollView_ResultScreenQuestion").SetNormalizedPosition(0, 0);
    Check("result-end");
    app.Tap("buttonQuit_Result");
    app.Advance(0.3);
    for (int i = 0; i < 2; ++i) {
        app.PressBack();
        app.Advance(0.3);
    }
    app.Tap("buttonFavorites_HomeScreen");
    Check("favorites");
    app.Tap("buttonSetting");
    Check("settings");
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n" << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Fit,
                         testing::Values("en", "es", "pt-BR", "fr", "de", "it", "ru", "uk", "pl",
                                         "tr", "ar", "fa", "hi", "bn", "id", "vi", "th", "zh-Hans",
                                         "ja", "ko"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).remove('-').toStdString();
                         });
} // namespace

namespace {
// The mistakes screen in the interface language of `locale` at text size `percent`, one
// question answered wrong: what it cuts short.
QStringList MistakesScreenFaults(const char* locale, int percent)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", PracticeFixtures::Course()}})};
    app.Device().locale = QString::fromLatin1(locale);
    app.Boot();
    app.App().Preferences().SetInt("settingTextSize", percent);
    app.Boot();
    app.Advance(8.0);
    PracticeFixtures::OpenTopic(app, 1);
    app.Tap(PracticeFixtures::ExamRow(app, 0));
    app.Advance(0.3);
    PracticeFixtures::Answer(app, 1);
    PracticeFixtures::Next(app);
    while (!app.IsActive("mainScreen")) {
        app.PressBack();
        app.Advance(0.3);
        if (app.IsActive("confirmPopup")) {
            app.Tap("buttonYes");
            app.Advance(0.3);
        }
    }
    app.Tap("buttonMistakes_HomeScreen");
    app.Advance(0.6);
    QStringList found;
    if (!app.IsActive("wrapPractiseMistakes"))
        found << "no mistakes listed";
    CollectFaults(app.App().Window()->contentItem(), found);
    return found;
}
} // namespace

TEST(FitMistakes, TheHeaderShowsItsCountAndItsButtonWholeInEveryLanguageAndSize)
{
    for (const char* locale : {"en", "it", "ru", "uk", "de", "fa", "hi", "ar"}) {
        for (const int percent : {100, 150}) {
            const QStringList faults = MistakesScreenFaults(locale, percent);
            EXPECT_TRUE(faults.isEmpty()) << locale << " at " << percent << "%:\n"
                                          << faults.join('\n').toStdString();
        }
    }
}
