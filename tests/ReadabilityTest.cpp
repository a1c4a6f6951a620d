#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "app/SkinParts.h"
#include "language/LanguageController.h"
#include "platform/PreferenceStore.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// Scene coordinates make items under different parents comparable, and they include any scrolling
// applied by the parents. The view must stand for a visual item, since the result of the cast is
// used directly.
QRectF SceneRect(const View& view)
{
    const auto* item = qobject_cast<const QQuickItem*>(view.Object());
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A question of many lines whose right answer is the last option, with a long explanation: on a
// phone the panel would cover the options if the question did not scroll.
std::shared_ptr<FixtureCourse> LongQuestionCourse()
{
    // The single arg() call below fills every %1, so the question, option A and the explanation
    // all get this long tail.
    const QString many = QStringLiteral(" and then the sentence goes on for a while").repeated(12);
    return FixtureCourse::FromText(
        {{"01.level",
          QStringLiteral("level: Level\nmixed: Mixed\ntopic: Long\nexam:\n"
                         "question: The beginning%1.\nrequirement: Pick one.\n"
                         "A: first%1\nB: second\nC: third\nD: right at last\nanswer: D\n"
                         "explanation: Because%1.\n")
              .arg(many)}});
}

// Every item of the window that `keep` wants, made screens and popups included.
QList<QQuickItem*> Items(AppHarness& app, const std::function<bool(QQuickItem*)>& keep)
{
    QList<QQuickItem*> kept;
    // A std::function rather than auto, so that the lambda can call itself. It follows visual
    // children, hidden ones included, and tests a parent before its children.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (keep(item))
            kept << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(app.App().Window()->contentItem());
    return kept;
}

// QML gives its types generated class names, the type's name followed by a suffix, so only the
// beginning is compared. A longer type name with the same beginning would match too.
bool IsA(const QObject* item, const char* type)
{
    return QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type));
}

// The item is the scope of the expression, so its own and attached properties can be named
// directly. Results come back as text: a boolean false reads "false", and an expression that fails
// reads as an empty string.
QString Evaluate(QQuickItem* item, const QString& expression)
{
    QQmlExpression read(qmlContext(item), item, expression);
    return read.evaluate().toString();
}
} // namespace

TEST(NothingCoversTheAnswer, TheMarkedOptionsStayAboveTheExplanationOnALongQuestion)
{
    struct Case
    {
        const char* name;
        int tapped;
        QList<int> shown; // the options that must be on screen, right one first
    };
    // A wrong choice far from the right one leaves the right one on screen; one beside it, both.
    for (const Case& c :
         {Case{"right", 3, {3}}, Case{"wrong, far", 0, {3}}, Case{"wrong, beside", 2, {3, 2}}}) {
        SCOPED_TRACE(c.name);
        AppHarness app(LongQuestionCourse());
        app.Boot();
        OpenTopic(app, 1);
        app.Tap(ExamRow(app, 0));
        app.Advance(0.4);
        Answer(app, c.tapped);
        app.Advance(0.6);
        const QRectF scroll = SceneRect(app.Find("ScrollView_TestScreenQuestion"));
        const QRectF panel = SceneRect(app.Find("wrapExplanation"));
        ASSERT_TRUE(app.IsActive("wrapTextExplanation"));
        // A pixel of rounding, as below: the two edges meet, computed along different paths.
        EXPECT_GE(panel.top(), scroll.bottom() - 1) << "the explanation lies over the question";
        for (int option : c.shown) {
            const QRectF shown = SceneRect(Choice(app, option));
            // A pixel of rounding either way.
            EXPECT_GE(shown.top(), scroll.top() - 1) << option;
            EXPECT_LE(shown.bottom(), scroll.bottom() + 1) << option;
        }
    }
}

TEST(LockedMixedTests, ShowALockAndTheTestThatOpensThem)
{
    AppHarness app(FixtureCourse::FromText(
        {{"01.level",
          "level: Level\nmixed: Mixed\nmixed-size: 1\ntopic: T\nexam:\n" + Exercises(4)}}));
    app.Boot();
    OpenMixed(app);
    const auto rows = [&] {
        return app.Rows("wrapButtonMixed", [](const View& row) {
            return row.FindChild("imageIconBook").Picture() + "|" +
                   row.FindChild("txtButtonMixedLocked").Text();
        });
    };
    EXPECT_EQ(rows(),
              QStringList({"icon:menu_book|", "icon:lock|Take Test 1 to unlock",
                           "icon:lock|Take Test 1 to unlock", "icon:lock|Take Test 1 to unlock"}));

    // Taking the next test, whatever the score, opens the one after it.
    app.Tap(app.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
    Answer(app, 1);
    app.Tap("buttonNext");
    app.Advance(0.5);
    app.Tap("buttonBack");
    app.Advance(0.3);
    ASSERT_TRUE(app.IsActive("mixedScreen"));
    EXPECT_EQ(rows().mid(1), QStringList({"icon:menu_book|", "icon:lock|Take Test 2 to unlock",
                                          "icon:lock|Take Test 2 to unlock"}));
}

TEST(TopicSearch, CountsTheRowsItShowsSaysWhenLevelsMixAndHelpsWhenNothingIsFound)
{
    AppHarness app;
    app.Boot();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    EXPECT_EQ(app.Find("searchInputField").Label(), "Search all topics");
    struct Case
    {
        const char* query;
        QString countLine, subtitle;
    };
    // "topic" finds a topic of each level and one with theory notes, which adds a row.
    for (const Case& c :
         {Case{"topic", "4 results for <b>topic</b>", "Results from 2 levels"},
          Case{"two", "1 result for <b>two</b>", ""},
          Case{"zebra",
               "No results for <b>zebra</b><br>" + LanguageController::Text("noSearchResultsHint"),
               ""}}) {
        app.Type("searchInputField", c.query);
        EXPECT_EQ(app.Text("textSearchResults"), c.countLine) << c.query;
        EXPECT_EQ(app.Text("txtSubtitle_Header"), c.subtitle) << c.query;
        const QStringList shown = app.Rows("wrapButtonTopicSearch", [](const View& row) {
            return row.FindChild("txtButtonTopicName").IsNull()
                       ? QString()
                       : row.FindChild("txtButtonTopicName").Text();
        });
        // Rows without a topic name came back as empty strings and are taken off the count. The
        // expected number is the first word of the count line: "4 results" gives 4, while "No"
        // does not parse and gives 0.
        EXPECT_EQ(shown.size() - shown.count(QString()), c.countLine.section(' ', 0, 0).toInt())
            << c.query;
    }
    // The span goes with the search, and the level's title is alone again.
    app.Tap("buttonSearch_TopicScreen");
    EXPECT_EQ(app.Text("txtSubtitle_Header"), "");
}

TEST(IconLabels, EveryButtonThatShowsOnlyAPictureAndEveryFieldIsNamed)
{
    AppHarness app;
    app.Boot();
    // The walk finds only items that exist, so every part is made before the buttons are
    // collected.
    app.App().Parts().MakeAll();
    app.Frames(1);
    // The bookmark buttons, named by their state once a question shows, are told apart below.
    const QList<QQuickItem*> iconButtons = Items(app, [](QQuickItem* item) {
        return IsA(item, "UiIconButton") || IsA(item, "UiRoundButton") ||
               item->objectName() == QLatin1String("buttonTheory_HomeScreen");
    });
    // Guards the loop below: if the type names stopped matching, an empty list would pass without
    // checking a button.
    ASSERT_GT(iconButtons.size(), 20);
    for (QQuickItem* button : iconButtons) {
        EXPECT_FALSE(Evaluate(button, "Accessible.name").isEmpty())
            << button->objectName().toStdString();
        EXPECT_EQ(Evaluate(button, "labelShown"), "false") << button->objectName().toStdString();
    }
    // A pill's caption is its name; one with a picture only would be an unlabelled icon.
    for (QQuickItem* pill :
         Items(app, [](QQuickItem* item) { return IsA(item, "UiPillButton"); })) {
        EXPECT_FALSE(Evaluate(pill, "Accessible.name").isEmpty())
            << pill->objectName().toStdString();
    }
    const QList<QQuickItem*> fields =
        Items(app, [](QQuickItem* item) { return IsA(item, "UiInput"); });
    // An exact count, so adding or removing an input field means changing this number.
    ASSERT_EQ(fields.size(), 3);
    for (QQuickItem* field : fields) {
        EXPECT_FALSE(Evaluate(field, "placeholderText").isEmpty())
            << field->objectName().toStdString();
        EXPECT_EQ(Evaluate(field, "placeholderText"), Evaluate(field, "Accessible.name"));
    }
}

// The process is declared after the folders and so is destroyed before them; a tour still running
// is ended before its folders are removed.
TEST(Tour, KeepsItsResultsInTheDataFolderItIsGiven)
{
    QTemporaryDir data, shots;
    QProcess tour;
    tour.start(PRACTICE_APP_BINARY, {"--tour", shots.path(), "--data-dir", data.path()});
    ASSERT_TRUE(tour.waitForFinished(120000));
    ASSERT_EQ(tour.exitCode(), 0) << tour.readAllStandardError().toStdString();
    // The tour leaves two sets of user data: one in the folder it was given, one in "tour-course"
    // inside it.
    for (const QString& walk : {data.path(), QDir(data.path()).filePath("tour-course")}) {
        EXPECT_TRUE(QFile::exists(QDir(walk).filePath("UserDB.db"))) << walk.toStdString();
        EXPECT_TRUE(QFile::exists(QDir(walk).filePath("preferences.ini"))) << walk.toStdString();
    }
    // The bookmarks of the walk are in the folder's favorites.
    SQLite::Database user(QDir(data.path()).filePath("UserDB.db").toStdString());
    EXPECT_GT(user.execAndGet("select count(*) from Table_Favorite_UserDB").getInt(), 0);
    const QImage home(QDir(shots.path()).filePath("01-home.png"));
    // An image that failed to load has size 0 by 0, so this also catches a missing screenshot.
    EXPECT_EQ(home.size(), QSize(450, 800));
}

TEST(IconLabels, ABookmarkButtonSaysWhatATapOnItDoes)
{
    AppHarness app;
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.4);
    EXPECT_EQ(app.Find("buttonBookmark_TestScreen").Label(), "Add to favorites");
    app.Tap("buttonBookmark_TestScreen");
    EXPECT_EQ(app.Find("buttonBookmark_TestScreen").Label(), "Remove from favorites");
    // The result list's rows name their buttons too.
    while (!app.IsActive("bodyResultScreen")) {
        Answer(app, 0);
        Next(app);
    }
    app.Advance(1.0);
    // Row 0 is the question bookmarked above, so its button already offers removal.
    const View result = app.Find("wrapTestResultContent").Child(0);
    EXPECT_EQ(result.FindChild("buttonBookmark").Label(), "Remove from favorites");
    EXPECT_EQ(result.FindChild("buttonReport").Label(), LanguageController::Text("report"));
    ScrollResultsToEnd(app);
    QuitResultToHome(app);
    ASSERT_TRUE(app.IsActive("mainScreen"));
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.2);
    const View row = app.Find("wrapButtonFavorites").Child(0);
    EXPECT_EQ(row.FindChild("buttonBookmark").Label(), "Remove from favorites");
    app.Tap(row.FindChild("buttonBookmark"));
    // The row stays in the list after its bookmark is removed, so the same view can be read again
    // and a second tap could add it back.
    EXPECT_EQ(row.FindChild("buttonBookmark").Label(), "Add to favorites");
}

TEST(IconLabels, APointerRestingOnAnIconButtonShowsItsNameInsideTheScreen)
{
    AppHarness app;
    app.Boot();
    for (const char* button : {"buttonSetting", "buttonTheory_HomeScreen"}) {
        app.Hover(app.Find(button), 0.8);
        ASSERT_TRUE(app.IsActive("hoverTip")) << button;
        // Compared with the button's own label, so the tip and the accessible name cannot drift
        // apart.
        EXPECT_EQ(app.Text("txtHoverTip"), app.Find(button).Label());
        const QQuickWindow* window = app.App().Window();
        // The scene starts at the window's top left corner, so the tip must lie wholly within this
        // rectangle.
        EXPECT_TRUE(QRectF(0, 0, window->width(), window->height())
                        .contains(SceneRect(app.Find("hoverTip"))))
            << button;
    }
}

// The theory button has a bar of its own: wherever the learner scrolls, at any text size, it lies
// beside the cards, and the last card can be read whole above it.
TEST(NothingCoversTheCards, TheTheoryButtonLiesBelowTheCardsAtEveryTextSize)
{
    AppHarness app;
    app.Boot();
    for (const int size : {100, 150}) {
        app.App().Preferences().SetInt("settingTextSize", size);
        app.Boot();
        app.Advance(8.0);
        const View button = app.Find("buttonTheory_HomeScreen");
        ASSERT_TRUE(button.IsShownOnScreen());
        View scroll = app.Find("ListScrollView_HomeScreen");
        EXPECT_FALSE(SceneRect(scroll).intersects(SceneRect(button))) << size;

        scroll.SetNormalizedPosition(0, 0);
        app.Frames(2);
        const QList<View> names = app.MadeItems("txtButtonLevelName");
        ASSERT_FALSE(names.isEmpty());
        // The card of the last name: its texts' column lies in it.
        const auto* card =
            qobject_cast<const QQuickItem*>(names.last().Object())->parentItem()->parentItem();
        const QRectF last = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        EXPECT_LE(last.bottom(), SceneRect(scroll).bottom()) << size;
        EXPECT_LE(last.bottom(), SceneRect(button).top()) << size;
    }
}

// A tip goes when the pointer leaves its button or a dialog comes over it, and a button behind
// an open dialog shows none.
TEST(IconLabels, ATipLeavesWithThePointerAndNeverLiesOverADialog)
{
    AppHarness app;
    app.Boot();
    app.Advance(8.0);
    app.Hover(app.Find("buttonSetting"), 0.8);
    ASSERT_TRUE(app.IsActive("hoverTip"));
    app.Hover(app.Find("buttonFavorites_HomeScreen"), 0.8);
    EXPECT_FALSE(app.IsActive("hoverTip"));

    app.Hover(app.Find("buttonTheory_HomeScreen"), 0.8);
    ASSERT_TRUE(app.IsActive("hoverTip"));
    app.Tap("buttonSetting");
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("hoverTip"));
    app.Hover(app.Find("buttonTheory_HomeScreen"), 0.8);
    EXPECT_FALSE(app.IsActive("hoverTip"));
    app.Tap("buttonSettingBackdrop");

    // "Leave the test?" over a test: the header's buttons behind it show no tip.
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Tap(app.Find("wrapButtonTopic").Child(1));
    app.Tap(ExamRow(app, 0));
    Answer(app, 0);
    app.Hover(app.Find("buttonSetting"), 0.8);
    ASSERT_TRUE(app.IsActive("hoverTip"));
    app.PressBack();
    app.Frames(1);
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_FALSE(app.IsActive("hoverTip"));
    app.Hover(app.Find("buttonSetting"), 0.8);
    EXPECT_FALSE(app.IsActive("hoverTip"));
}

// The tip of an option's translate button lies beside it, over none of the other options.
TEST(IconLabels, ATipOfAnOptionCoversNoOtherOption)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    ASSERT_TRUE(
        WriteFile(app.DataFile("config.json"), R"({"translateBase": "http://127.0.0.1:9"})"));
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Tap("buttonTranslate");
    const View choices = app.Find("wrapButtonChoices_TestScreen");
    for (int option = 1; option <= 4; ++option) {
        const View button = app.Find(QStringLiteral("buttonTranslateOption%1").arg(option));
        app.Hover(button, 0.8);
        ASSERT_TRUE(app.IsActive("hoverTip")) << option;
        const QRectF tip = SceneRect(app.Find("hoverTip"));
        EXPECT_FALSE(tip.intersects(SceneRect(button))) << option;
        for (int other = 0; other < choices.ChildCount(); ++other) {
            if (other != option - 1) {
                EXPECT_FALSE(tip.intersects(SceneRect(choices.Child(other))))
                    << option << " over " << other + 1;
            }
        }
    }
}
