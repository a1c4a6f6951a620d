#include "PracticeFixtures.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
constexpr qreal kCanvasWidth = 1080;

// Where the view lies on the canvas, in canvas units.
QRectF CanvasRect(AppHarness& app, const View& view)
{
    const auto* item = qobject_cast<const QQuickItem*>(view.Object());
    const auto* canvas = qobject_cast<const QQuickItem*>(app.App().Root().Object());
    return item->mapRectToItem(canvas, QRectF(0, 0, item->width(), item->height()));
}

std::string Describe(const QRectF& rect)
{
    return QStringLiteral("x %1 to %2").arg(rect.left()).arg(rect.right()).toStdString();
}

// Two levels, so that the chooser of the random test has rows.
std::shared_ptr<FixtureCourse> TwoLevelCourse()
{
    return FixtureCourse::FromText(
        {{"01.level",
          QStringLiteral("level: First level\nid: 1\ntopic: One\nexam:\n") + Exercises(10, "One")},
         {"02.level", QStringLiteral("level: Second level\nid: 2\ntopic: Two\nexam:\n") +
                          Exercises(10, "Two")}});
}
} // namespace

// In a right-to-left language the test screen reads from the right: the report button at the
// start, Next filling the rest up to the left edge, as wide as it is left to right.
TEST(MirroredLayout, AfterAnAnswerNextTakesTheReadingEndWhole)
{
    const auto answerFirstQuestion = [](AppHarness& app) {
        app.Advance(8.0);
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        app.Advance(0.4);
        Answer(app, 0);
        app.Advance(0.5);
    };
    qreal leftToRightWidth = 0;
    {
        AppHarness app(TwoLevelCourse());
        app.Boot();
        answerFirstQuestion(app);
        leftToRightWidth = CanvasRect(app, app.Find("buttonNext")).width();
    }
    ASSERT_GT(leftToRightWidth, kCanvasWidth / 2);

    for (const char* locale : {"ar_EG", "fa_IR"}) {
        SCOPED_TRACE(locale);
        AppHarness app(TwoLevelCourse());
        app.Device().locale = QString::fromLatin1(locale);
        app.Boot();
        answerFirstQuestion(app);
        const View next = app.Find("buttonNext");
        ASSERT_TRUE(next.IsShownOnScreen());
        const QRectF nextRect = CanvasRect(app, next);
        const QRectF reportRect = CanvasRect(app, app.Find("buttonReport_TestScreen"));
        EXPECT_DOUBLE_EQ(nextRect.width(), leftToRightWidth) << Describe(nextRect);
        EXPECT_GE(nextRect.left(), 0) << Describe(nextRect);
        EXPECT_LT(nextRect.right(), reportRect.left())
            << "Next " << Describe(nextRect) << ", report " << Describe(reportRect);
        EXPECT_GT(reportRect.left(), kCanvasWidth / 2) << Describe(reportRect);

        // A finger on Next reaches it.
        app.TapAt(next, float(next.Width() / 2), float(next.Height() / 2));
        app.Advance(0.4);
        EXPECT_EQ(app.Text("TextCountNumber"), "2/10");
    }
}

// The chooser's rows read from the right: the tick at the start, the name beside it in the rest.
TEST(MirroredLayout, TheRandomLevelsChooserTicksAtTheReadingStartAndNamesInTheRest)
{
    AppHarness app(TwoLevelCourse());
    app.Device().locale = QStringLiteral("ar_EG");
    app.Boot();
    app.Tap("buttonRandomLevels_HomeScreen");
    app.Advance(0.4);
    ASSERT_TRUE(app.IsActive("randomLevelsPopup"));
    const View list = app.Find("wrapListLevel_RandomLevels");
    ASSERT_EQ(list.ChildCount(), 2);
    for (int i = 0; i < list.ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const View row = list.Child(i);
        const QRectF rowRect = CanvasRect(app, row);
        const QRectF tick = CanvasRect(app, row.FindChild("iconRandomLevelCheck"));
        const View name = row.FindChild("txtRandomLevelName");
        const QRectF nameRect = CanvasRect(app, name);
        EXPECT_DOUBLE_EQ(tick.right(), rowRect.right()) << Describe(tick);
        EXPECT_LT(nameRect.right(), tick.left()) << Describe(nameRect);
        EXPECT_GT(nameRect.width(), rowRect.width() / 2) << Describe(nameRect);
        EXPECT_EQ(name.Text(), i == 0 ? "First level" : "Second level");
    }
}

namespace {
// Where every item the canvas shows lies on it, by its path of names and places.
QMap<QString, QRectF> Placements(AppHarness& app)
{
    // Rows and columns place their items when the window is next drawn.
    app.App().Window()->grabWindow();
    QMap<QString, QRectF> placed;
    auto* canvas = qobject_cast<QQuickItem*>(app.App().Root().Object());
    const std::function<void(QQuickItem*, const QString&)> walk = [&](QQuickItem* item,
                                                                      const QString& path) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        // A bare item draws nothing: what it holds is placed on its own.
        if (item->width() > 0 && item->height() > 0 &&
            item->metaObject() != &QQuickItem::staticMetaObject)
            placed.insert(path,
                          item->mapRectToItem(canvas, QRectF(0, 0, item->width(), item->height())));
        const QList<QQuickItem*> children = item->childItems();
        for (int i = 0; i < children.size(); ++i)
            walk(children[i], path + QLatin1Char('/') + children[i]->objectName() +
                                  QLatin1Char('#') + QString::number(i));
    };
    walk(canvas, QStringLiteral("canvas"));
    return placed;
}

// The items placed right to left that do not lie where the mirror image of the left-to-right
// placement has them.
QStringList Unmirrored(const QMap<QString, QRectF>& leftToRight,
                       const QMap<QString, QRectF>& rightToLeft)
{
    QStringList wrong;
    for (auto it = leftToRight.begin(); it != leftToRight.end(); ++it) {
        const auto mirrored = rightToLeft.constFind(it.key());
        if (mirrored == rightToLeft.end()) {
            wrong << it.key() + QStringLiteral(": not shown");
            continue;
        }
        // An item centred in an odd span lies on a whole unit on one side of the middle. Texts
        // spaced out in a left-to-right layout are set close in a mirrored one (spacing would
        // break up a joined script): a narrower one keeps its reading start.
        const bool sameWidth = std::abs(mirrored->width() - it->width()) < 0.01;
        const qreal offset = sameWidth ? mirrored->left() - (kCanvasWidth - it->right())
                                       : mirrored->right() - (kCanvasWidth - it->left());
        if (std::abs(offset) > 1.01 || mirrored->width() > it->width() + 0.01)
            wrong << QStringLiteral("%1: x %2 to %3 instead of x %4 to %5")
                         .arg(it.key())
                         .arg(mirrored->left())
                         .arg(mirrored->right())
                         .arg(kCanvasWidth - it->right())
                         .arg(kCanvasWidth - it->left());
    }
    return wrong;
}

// The bundled pack with English read right to left: the same texts, mirrored.
QString RightToLeftEnglish(const QTemporaryDir& folder)
{
    QFile bundled(QStringLiteral(":/assets/language.xml"));
    if (!bundled.open(QIODevice::ReadOnly))
        return QString();
    QString pack = QString::fromUtf8(bundled.readAll());
    pack.replace(QLatin1String(R"(<language code="en" name="English" dir="ltr">)"),
                 QLatin1String(R"(<language code="en" name="English" dir="rtl">)"));
    const QString path = folder.filePath(QStringLiteral("language.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pack.toUtf8()) < 0)
        return QString();
    return path;
}

struct Step
{
    const char* screen;
    const char* shown; // the view the step brings up
    std::function<void(AppHarness&)> action;
};

// Every screen and sheet a learner meets, from the first start on.
const Step kWalk[] = {
    {"greeting", "welcomePopup", [](AppHarness& app) { app.Advance(1.6); }},
    {"home", "mainScreen", [](AppHarness& app) { app.Advance(6.4); }},
    {"random levels chooser", "randomLevelsPopup",
     [](AppHarness& app) {
         app.Tap("buttonRandomLevels_HomeScreen");
         app.Advance(0.4);
     }},
    {"topics of a level", "topicScreen",
     [](AppHarness& app) {
         app.Tap("buttonBackdrop_RandomLevels");
         app.Advance(0.4);
         app.Tap(app.Find("wrapButtonLevel").Child(0));
         app.Advance(0.4);
     }},
    {"topic search", "topicScreen", [](AppHarness& app) { app.Type("searchInputField", "one"); }},
    {"exam list", "examScreen",
     [](AppHarness& app) {
         app.Tap("buttonSearch_TopicScreen");
         app.Advance(0.2);
         app.Tap(app.Find("wrapButtonTopic").Child(1));
         app.Advance(0.4);
     }},
    {"question", "testScreen",
     [](AppHarness& app) {
         app.Tap(ExamRow(app, 0));
         app.Advance(0.4);
         app.Tap("buttonBookmark_TestScreen");
         app.Advance(1.5);
     }},
    {"answered", "testScreen",
     [](AppHarness& app) {
         Answer(app, 1);
         app.Advance(0.6);
     }},
    {"leave the test?", "confirmPopup",
     [](AppHarness& app) {
         app.PressBack();
         app.Advance(0.4);
     }},
    {"result", "bodyResultScreen",
     [](AppHarness& app) {
         app.Tap("buttonNo");
         app.Advance(0.4);
         while (!app.IsActive("bodyResultScreen")) {
             Next(app);
             if (!app.IsActive("bodyResultScreen"))
                 Answer(app, 0);
         }
         app.Advance(2.0);
         // Scrolled to the end and back, once its rows are made: the page as it settles.
         EXPECT_TRUE(app.AwaitReal([&app] {
             return app.MadeItems(QStringLiteral("txtQuestionResultItem")).size() == 3;
         }));
         ScrollResultsToEnd(app);
         app.Find("ScrollView_ResultScreenQuestion").SetNormalizedPosition(0, 1);
         app.Advance(0.4);
     }},
    {"result at its end", "bodyResultScreen", [](AppHarness& app) { ScrollResultsToEnd(app); }},
    {"exam list with a score", "examScreen",
     [](AppHarness& app) {
         app.Tap("buttonBack");
         app.Advance(0.4);
     }},
    {"mixed tests", "mixedScreen",
     [](AppHarness& app) {
         app.PressBack();
         app.Advance(0.3);
         app.Tap("buttonMixed_TopicScreen");
         app.Advance(0.4);
     }},
    {"favorites", "favoritesScreen",
     [](AppHarness& app) {
         for (int i = 0; i < 2; ++i) {
             app.PressBack();
             app.Advance(0.3);
         }
         app.Tap("buttonFavorites_HomeScreen");
         app.Advance(0.4);
     }},
    {"favorites filter", "favoritesFilterPopup",
     [](AppHarness& app) {
         app.Tap("filterBox");
         app.Advance(0.4);
     }},
    {"favorite viewer", "viewFavoritesScreen",
     [](AppHarness& app) {
         app.PressBack();
         app.Advance(0.4);
         app.Tap(app.Find("wrapButtonFavorites").Child(0));
         app.Advance(0.4);
     }},
    {"mistakes", "mistakesScreen",
     [](AppHarness& app) {
         for (int i = 0; i < 2; ++i) {
             app.PressBack();
             app.Advance(0.3);
         }
         app.Tap("buttonMistakes_HomeScreen");
         app.Advance(0.4);
     }},
    {"progress", "progressScreen",
     [](AppHarness& app) {
         app.PressBack();
         app.Advance(0.3);
         app.Tap("buttonProgress_HomeScreen");
         app.Advance(0.4);
     }},
    {"settings", "settingPopup",
     [](AppHarness& app) {
         app.Tap("buttonSetting");
         app.Advance(0.4);
     }},
    {"asking for a rating", "ratePopup",
     [](AppHarness& app) {
         app.Tap("buttonRate_Setting");
         app.Tap("buttonSettingBackdrop");
         app.Advance(0.4);
     }},
    {"theory notes", "theoryPopup",
     [](AppHarness& app) {
         app.PressBack();
         app.Advance(0.3);
         app.PressBack();
         app.Advance(0.3);
         app.Tap("buttonTheory_HomeScreen");
         app.Advance(0.4);
     }},
    {"theory page", "inAppBrowser",
     [](AppHarness& app) {
         app.Tap(app.Find("wrapButtonTheory").Child(1));
         app.Advance(0.4);
     }},
};
} // namespace

// Every screen and sheet, walked from a first start left to right and again right to left in the
// same texts: each item lies where the mirror image of its left-to-right place is.
TEST(MirroredLayout, EveryScreenIsTheMirrorImageOfItsLeftToRightLayout)
{
    QList<QMap<QString, QRectF>> leftToRight;
    {
        AppHarness app;
        app.Boot();
        for (const Step& step : kWalk) {
            step.action(app);
            EXPECT_TRUE(app.IsActive(step.shown)) << step.screen;
            leftToRight << Placements(app);
        }
    }
    QTemporaryDir folder;
    const QString pack = RightToLeftEnglish(folder);
    ASSERT_FALSE(pack.isEmpty());
    AppHarness app;
    app.OverrideAsset(QStringLiteral("language.xml"), pack);
    app.Boot();
    for (std::size_t i = 0; i < std::size(kWalk); ++i) {
        kWalk[i].action(app);
        EXPECT_GT(leftToRight[qsizetype(i)].size(), 20) << kWalk[i].screen;
        const QStringList wrong = Unmirrored(leftToRight[qsizetype(i)], Placements(app));
        EXPECT_TRUE(wrong.isEmpty()) << kWalk[i].screen << ":\n"
                                     << wrong.join(QLatin1Char('\n')).toStdString();
    }
}
