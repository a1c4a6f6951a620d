/*
 * Walks from the level list to the topics and on to the exams, and searches topics by name, with
 * the app running on small courses written as text. The list tests look at reuse: prepared items
 * are filled first, surplus ones are hidden, and a level opened twice in a row keeps its built
 * list and scroll position. The search tests check the matching rule by itself first, then the
 * rows, numbers and messages it leads to on the topic screen. Rows are addressed by their index in
 * the list, so headers and the mixed entry count as places.
 */
#include "AppHarness.h"
#include "browse/ButtonLevelItem.h"
#include "browse/ButtonTopicItem.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

#include <gtest/gtest.h>

namespace {
// Writes a level file with the given number of topics, each with one exam of one question. The
// level's own data takes exactly the first three lines, so section('\n', 3) yields the topics
// alone, ready to go under another heading.
QString Level(const QString& name, int topics)
{
    QString text = QStringLiteral("level: %1\ndescription: About %1\nmixed: %1 mixed\n").arg(name);
    for (int t = 1; t <= topics; ++t)
        text += QStringLiteral("topic: %1 topic %2\nexam:\nquestion: Q\nA: a\nB: b\nanswer: A\n")
                    .arg(name)
                    .arg(t);
    return text;
}
// Booted on the basic fixture with its first level's topic screen open.
class SearchOnTopicScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.Boot();
        app.Tap(app.Find("wrapButtonLevel").Child(0));
        app.Advance(0.1);
    }
    AppHarness app;
};
} // namespace

TEST(LevelList, FillsPreparedItemsInOrderAndMakesMoreWhenNeeded)
{
    // Each size runs on a fresh app. The list may hold more items than there are levels, but never
    // fewer.
    for (int levels : {2, 5}) {
        QMap<QString, QString> files;
        for (int i = 1; i <= levels; ++i)
            files.insert(QStringLiteral("%1.level").arg(i), Level(QStringLiteral("L%1").arg(i), 1));
        AppHarness app(FixtureCourse::FromText(files));
        app.Boot();
        const View list = app.Find("wrapButtonLevel");
        // Stops the test here if items are missing, since the loop would then not notice the
        // levels without one.
        ASSERT_GE(list.ChildCount(), levels);
        for (int i = 0; i < list.ChildCount(); ++i) {
            // Items past the last level stay in the list but must be hidden: with two levels, item
            // 2 and those after it.
            EXPECT_EQ(list.Child(i).IsActive(), i < levels) << levels << " levels, item " << i;
            if (i < levels) {
                EXPECT_EQ(list.Child(i).FindChild("txtButtonLevelName").Text(),
                          QStringLiteral("L%1").arg(i + 1));
                EXPECT_EQ(list.Child(i).FindChild("txtButtonLevelDescription").Text(),
                          QStringLiteral("About L%1").arg(i + 1));
            }
        }
        EXPECT_EQ(app.App().Game().myListAllLevel.size(), levels);
    }
}

TEST(LevelList, TheSameLevelAgainOpensWithoutTheLoadingPopup)
{
    // A first level with topics enough to scroll.
    AppHarness app(FixtureCourse::FromText(
        {{"1.level", "level: First level\ndescription: d\nmixed: First mixed tests\n" +
                         Level("First", 20).section('\n', 3)},
         {"2.level", Level("Second level", 1)}}));
    app.Boot();
    GameController& game = app.App().Game();
    const View levels = app.Find("wrapButtonLevel");
    View scroll = app.Find("ListScrollView_TopicScreen");

    // A level's topics are built within the tap's frame: no loading popup, no frame waited.
    app.Tap(levels.Child(0));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_TRUE(app.IsActive("topicScreen"));
    // Names the level whose topics the list now holds, here the first one.
    EXPECT_EQ(game.topicListLevelID, 1);
    app.Advance(0.1);
    EXPECT_TRUE(app.IsActive("topicScreen"));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_EQ(game.tempLevelMixedName, "First mixed tests");
    // Vertical position 0 is the bottom of the list and 1 the top.
    scroll.SetNormalizedPosition(0, 0);
    app.Frames(1);
    // Proves that the list is long enough to scroll. Otherwise the later check that the position
    // was kept would say nothing.
    ASSERT_LT(scroll.NormalizedVertical(), 0.5f);

    // The same level again shows its list as it was left, scrolled down: nothing is built.
    app.PressBack();
    app.Frames(1);
    app.Tap(levels.Child(0));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_TRUE(app.IsActive("topicScreen"));
    app.Frames(1);
    // A list built anew would stand at 1, as the second level does below.
    EXPECT_LT(scroll.NormalizedVertical(), 0.5f);

    // Another level is built anew, from the top.
    app.PressBack();
    app.Frames(1);
    app.Tap(levels.Child(1));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_EQ(app.Text("txtName_Header"), "Second level");
    app.Frames(1);
    EXPECT_FLOAT_EQ(scroll.NormalizedVertical(), 1.0f);
}

TEST(TopicList, ShowsTheLevelsTopicsWithCountsAfterTheMixedEntry)
{
    AppHarness app;
    app.Boot();
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    const View topics = app.Find("wrapButtonTopic");
    EXPECT_EQ(topics.Child(0).Name(), "buttonMixed_TopicScreen");
    EXPECT_TRUE(topics.Child(0).IsActive());
    EXPECT_EQ(app.Text("txtButtonMixedName"), "First mixed tests");
    // Six exercises in mixed tests of four: two mixed tests.
    EXPECT_EQ(app.Text("txtButtonMixedInfo"), "2 tests");
    // One exam reads "1 test", without the plural ending.
    const QStringList expected[] = {{"1", "Topic one", "2 tests"}, {"2", "Topic two", "1 test"}};
    for (int i = 0; i < 2; ++i) {
        // The mixed entry takes place 0, so topic i of the expected rows is child i + 1.
        const View row = topics.Child(i + 1);
        EXPECT_TRUE(row.IsActive());
        EXPECT_EQ((QStringList{row.FindChild("txtButtonTopicNumb").Text(),
                               row.FindChild("txtButtonTopicName").Text(),
                               row.FindChild("txtButtonTopicInfoExam").Text()}),
                  expected[i]);
    }
    for (int i = 3; i < topics.ChildCount(); ++i)
        EXPECT_FALSE(topics.Child(i).IsActive()) << i;

    // The same topic twice: the second time without the loading popup.
    app.Tap(topics.Child(2));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    // Child 2 was the second topic, which has a single exam. Its row is there right after the tap,
    // before any time has passed.
    EXPECT_EQ(app.Find("wrapButtonExam").ChildCount(), 1);
    app.Advance(0.1);
    EXPECT_EQ(app.App().Game().tempTopicID, 2);
    app.PressBack();
    app.Frames(1);
    app.Tap(topics.Child(2));
    EXPECT_FALSE(app.IsActive("loadingPopup"));
    EXPECT_TRUE(app.IsActive("examScreen"));
}

TEST(TopicSearch, MatchingRules)
{
    struct Case
    {
        QString query;
        QString name;
        bool match;
    };
    // A query matches only from the start of a word, in any case of the name's letters. "d s" does
    // occur in "Road signs" but begins inside a word, so it fails, while "road s" may run on
    // across the space.
    const Case cases[] = {
        {"s", "Road signs", true},      {"s", "Roads", false}, {"ign", "Road signs", false},
        {"d s", "Road signs", false},   {"si", "Signs", true}, {"sign", "  Sign ", true},
        {"road s", "Road signs", true}, {"x", "", false},      {"r", "road", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameController::MatchesSearch(c.query, c.name), c.match)
            << c.query.toStdString() << " in " << c.name.toStdString();
    // Only a space starts a new word: b begins the second word of "a b" but lies inside "a-b". An
    // empty name has no words to match.
    EXPECT_FALSE(GameController::SearchFirstCharacterOfWords(QChar('a'), ""));
    EXPECT_TRUE(GameController::SearchFirstCharacterOfWords(QChar('b'), "a b"));
    EXPECT_FALSE(GameController::SearchFirstCharacterOfWords(QChar('b'), "a-b"));
}

TEST_F(SearchOnTopicScreen, GroupsHitsByLevelAndNumbersThemAcrossGroups)
{
    // The spaces around the query and its capital must not matter; the result line shows it as
    // "topic".
    app.Type("searchInputField", "  Topic ");
    EXPECT_TRUE(app.IsActive("listSearchResult"));
    EXPECT_EQ(app.Find("iconButtonSearch").Picture(), "icon:close");
    // Four rows: the theory notes of topic one have a row of their own.
    EXPECT_EQ(app.Text("textSearchResults"), "4 results for <b>topic</b>");

    const View results = app.Find("wrapButtonTopicSearch");
    // Turns each row into one line of text. Only a header has txtCategoryName, so finding that
    // child decides which kind of row it is.
    const QStringList rows = app.Rows("wrapButtonTopicSearch", [](const View& row) {
        if (View header = row.FindChild("txtCategoryName"))
            return "# " + header.Text();
        return row.FindChild("txtButtonTopicNumb").Text() + " " +
               row.FindChild("txtButtonTopicName").Text() + " / " +
               row.FindChild("txtButtonTopicInfoExam").Text() +
               (row.FindChild("IconTheory").IsActive() ? QStringLiteral(" [theory]") : QString());
    });
    // Six rows for four hits, as headers are not counted. The theory row has no number and uses
    // none up, so the next topic is 2, and the second level goes on with 3. The taps below use
    // these places: 2 is the theory row and 5 is Topic three.
    EXPECT_EQ(rows, QStringList({"# First level", "1 Topic one / First level",
                                 " Topic one / First level [theory]", "2 Topic two / First level",
                                 "# Second level", "3 Topic three / Second level"}));

    // A theory row opens the notes and leaves the chosen topic alone.
    const int before = app.App().Game().tempTopicID;
    app.Tap(results.Child(2));
    EXPECT_EQ(app.App().Game().tempTopicID, before);
    EXPECT_TRUE(app.IsActive("topicScreen"));

    // A hit in another level opens its exams without changing the level.
    app.Tap(results.Child(5));
    app.Advance(0.1);
    EXPECT_EQ(app.App().Game().tempTopicID, 3);
    // From here the open topic belongs to the second level while tempLevelID still names the
    // first, so tempLevelID does not tell the level of the topic.
    EXPECT_EQ(app.App().Game().tempLevelID, 1);
}

TEST_F(SearchOnTopicScreen, NoHitsAndBlankQueries)
{
    app.Type("searchInputField", "zz");
    // A search without hits still opens the result list, which then holds only the message.
    EXPECT_TRUE(app.IsActive("listSearchResult"));
    EXPECT_EQ(app.Find("wrapButtonTopicSearch").ChildCount(), 0);
    // An empty result says what to try on a second line.
    const QString hint = "<br>" + LanguageController::Text("noSearchResultsHint");
    EXPECT_EQ(app.Text("textSearchResults"), "No results for <b>zz</b>" + hint);
    app.Advance(0.1);
    EXPECT_FALSE(app.IsActive("iconLoadingObject_TopicScreen"));

    // What the learner types is shown as typed, never read as markup.
    app.Type("searchInputField", "<i>a&b");
    // The angle brackets and the ampersand arrive as entities, because the message itself is
    // markup with its own bold tags and line break.
    EXPECT_EQ(app.Text("textSearchResults"), "No results for <b>&lt;i&gt;a&amp;b</b>" + hint);

    app.Type("searchInputField", "   ");
    EXPECT_FALSE(app.IsActive("listSearchResult"));
    EXPECT_EQ(app.Find("iconButtonSearch").Picture(), "icon:search");

    app.Type("searchInputField", "two");
    // With text in the field this button clears: it empties the field, hides the results and
    // removes their rows.
    app.Tap("buttonSearch_TopicScreen");
    EXPECT_EQ(app.Text("searchInputField"), "");
    EXPECT_FALSE(app.IsActive("listSearchResult"));
    EXPECT_EQ(app.Find("wrapButtonTopicSearch").ChildCount(), 0);
}
