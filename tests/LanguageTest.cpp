#include "AppHarness.h"
#include "TestFiles.h"
#include "language/LanguageController.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const char* kTwoLanguages = R"(<?xml version="1.0"?>
<root>
  <remindList>
    <remind><t>Title one</t><v>Text one</v></remind>
    <remind><a>Title two</a><b>Text &amp; two</b></remind>
    <remind><only>Lonely</only></remind>
  </remindList>
  <language>
    <appName>App</appName>
    <yes>yes</yes>
    <about>About us</about>
    <padded>  spaced
 text </padded>
    <nested>a<b>b</b>c</nested>
    <complimentList><trueList><true>Inside</true></trueList></complimentList>
  </language>
  <language>
    <appName>Zweite</appName>
    <yes>ja</yes>
  </language>
  <complimentList><trueList><true>Outside</true></trueList></complimentList>
  <welcomeList><welcomeMorningList><welcomeMorning>Morning</welcomeMorning></welcomeMorningList></welcomeList>
</root>)";
} // namespace

TEST(LanguagePack, ReadsEveryLanguageAndUsesTheFirst)
{
    LanguageController pack(kTwoLanguages);
    ASSERT_TRUE(pack.SetLanguage());
    ASSERT_EQ(pack.languages.size(), 2);
    EXPECT_EQ(pack.languages[1].value("appName"), "Zweite");
    EXPECT_EQ(pack.GetText("yes"), "yes");
    EXPECT_EQ(pack.tempAppName, "App");
    EXPECT_EQ(pack.GetText("padded"), "  spaced\n text ");
    EXPECT_EQ(pack.GetText("nested"), "abc");
    EXPECT_TRUE(pack.GetText("missing").isNull());
    // Phrase lists are read from the whole document, inside and outside a language, once each.
    EXPECT_EQ(pack.listComplimentTrue, QStringList({"Inside", "Outside"}));
    EXPECT_EQ(pack.listWelcomeMorning, QStringList({"Morning"}));
    ASSERT_EQ(pack.listRemind.size(), 3);
    EXPECT_EQ(pack.listRemind[1].itemName, "Title two");
    EXPECT_EQ(pack.listRemind[1].itemValue, "Text & two");
    EXPECT_EQ(pack.listRemind[2].itemValue, "");
}

TEST(LanguagePack, BrokenPacksAreReportedAndLeaveNoTexts)
{
    struct Case
    {
        QString xml;
        QString error;
    };
    const Case cases[] = {
        {"<root><language><a>x</a></root>", "not well-formed"},
        {"<root><other/></root>", "no \"language\" element"},
        {"<root><language><a>x</a><a>y</a></language></root>",
         "the key \"a\" is repeated in language 1"},
        {"", "not well-formed"},
    };
    for (const Case& c : cases) {
        LanguageController pack(c.xml);
        EXPECT_FALSE(pack.SetLanguage());
        EXPECT_TRUE(pack.PackError().contains(c.error)) << pack.PackError().toStdString();
        EXPECT_TRUE(pack.languages.isEmpty());
        EXPECT_TRUE(pack.GetText("a").isNull());
    }
}

namespace {
// A pack whose one entry holds `depth` elements, each inside the one before.
QString NestedPack(int depth)
{
    return "<root><language><appName>" + QString("<b>").repeated(depth) + "x" +
           QString("</b>").repeated(depth) + "</appName></language></root>";
}

// A pack of `bytes` bytes whose one entry is one long text.
QString PackOfSize(qsizetype bytes)
{
    const QString head = "<root><language><appName>";
    const QString tail = "</appName></language></root>";
    return head + QString(bytes - head.size() - tail.size(), QChar('x')) + tail;
}
} // namespace

TEST(LanguagePack, HostilePacksAreRefusedBeforeTheyTakeTheApp)
{
    constexpr qsizetype kLimit = 4 * 1024 * 1024;
    struct Case
    {
        QString xml;
        QString error;
    };
    const Case cases[] = {
        // The root, the language and the entry are three of the 64 levels a pack may nest.
        {NestedPack(61), QString()},
        {NestedPack(62), "elements are nested more than 64 deep at byte"},
        {NestedPack(100000), "elements are nested more than 64 deep at byte"},
        {PackOfSize(kLimit), QString()},
        {PackOfSize(kLimit + 1), "the pack has 4194305 bytes, more than the 4194304"},
        {QString::fromLatin1("\x01\x02 PK not a pack at all"), "not well-formed"},
    };
    for (const Case& c : cases) {
        LanguageController pack(c.xml);
        EXPECT_EQ(pack.SetLanguage(), c.error.isNull()) << pack.PackError().toStdString();
        EXPECT_TRUE(pack.PackError().contains(c.error)) << pack.PackError().toStdString();
        EXPECT_EQ(pack.languages.isEmpty(), !c.error.isNull());
    }
}

TEST(LanguagePack, FillsTheLabelsWithThreeInCapitals)
{
    AppHarness app;
    app.Boot();
    EXPECT_EQ(app.Text("txtName_Header"), "Grammar Practice");
    EXPECT_EQ(app.Text("txtRandomTest_HomeScreen"), "Random test");
    EXPECT_EQ(app.Text("txtYes"), "YES");
    EXPECT_EQ(app.Text("txtAboutTitle"), "ABOUT");
    EXPECT_EQ(app.Text("txtRateTitle"), "ENJOYING THE APP?");
    EXPECT_EQ(LanguageController::languageController->GetText("yes"), "Yes");
}

TEST(LanguagePack, TheBundledPackHoldsEveryKeyLookedUp)
{
    QFile file(":/assets/language.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LanguageController pack(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(pack.SetLanguage()) << pack.PackError().toStdString();
    for (const char* key : {"appName",
                            "finish",
                            "testLoadError",
                            "testRandomError",
                            "testRandom",
                            "testRandomDescription",
                            "favorites",
                            "favoriteDescriptiton",
                            "emptyFavorites",
                            "next",
                            "prev",
                            "explanation",
                            "correct",
                            "inCorrect",
                            "replay",
                            "nextExercise",
                            "resultNotSaved",
                            "pullToRefresh",
                            "rateUs",
                            "share",
                            "more",
                            "about",
                            "info",
                            "sendFeedback",
                            "translate",
                            "no",
                            "yes",
                            "rate",
                            "later",
                            "never",
                            "rateTitle",
                            "rateMessage",
                            "yesShowAd",
                            "allTopic",
                            "favoritesItemIn",
                            "noFavoritesItemIn",
                            "answer",
                            "close",
                            "defaultExerciseRequirement",
                            "deleteAllFavorites",
                            "exercise",
                            "exercises",
                            "favoriteAdd",
                            "favoriteRemove",
                            "mixed",
                            "questions",
                            "searchResultsFor",
                            "noSearchResultsFor",
                            "translateChooseLanguage",
                            "translateError",
                            "confirmTitleExit",
                            "confirmContentExit",
                            "confirmTitleExplanation",
                            "confirmContentExplanation",
                            "confirmTitleUnlock",
                            "confirmContentUnlock",
                            "confirmTitleUpdate",
                            "confirmContentUpdate",
                            "confirmTitleDeleteAllFavorites",
                            "alertMaxFavorites",
                            "confirmSendEmailFeedback",
                            "shareGameTitle",
                            "emailFeedbackApp",
                            "emailFeedbackData",
                            "feedbackTitleEmailAndroid",
                            "reportTitleEmailAndroid",
                            "explanationTitleEmailAndroid"})
        EXPECT_FALSE(pack.GetText(key).isEmpty()) << key;
    for (const QStringList* list : {&pack.listComplimentTrue, &pack.listComplimentFalse,
                                    &pack.listComplimentComboTrue, &pack.listComplimentHightScore,
                                    &pack.listCongratulationGood, &pack.listCongratulationBad})
        EXPECT_GE(list->size(), 6);
    for (const QStringList* list :
         {&pack.listWelcomeMorning, &pack.listWelcomeAfternoon, &pack.listWelcomeEvening})
        EXPECT_GE(list->size(), 4);
    EXPECT_GE(pack.listRemind.size(), 5);
}

TEST(LanguagePack, CountsTakeTheFormTheirNumberAsks)
{
    QFile file(":/assets/language.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LanguageController pack(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(pack.SetLanguage());
    struct Case
    {
        const char* key;
        const char* zero;
        const char* one;
        const char* two;
    };
    // Every word the app shows after a count.
    for (const Case& c :
         {Case{"questions", "0 questions", "1 question", "2 questions"},
          Case{"exercises", "0 tests", "1 test", "2 tests"},
          Case{"totalQuestions", "0 Questions", "1 Question", "2 Questions"},
          Case{"searchResultsFor", "0 results for", "1 result for", "2 results for"},
          Case{"favorites", "0 Favorites", "1 Favorite", "2 Favorites"},
          Case{"favoritesItemIn", "0 favorites in", "1 favorite in", "2 favorites in"}}) {
        EXPECT_EQ(pack.CountText(0, c.key), c.zero);
        EXPECT_EQ(pack.CountText(1, c.key), c.one);
        EXPECT_EQ(pack.CountText(2, c.key), c.two);
    }
    EXPECT_EQ(pack.CountWord(1, "exercises"), "test");
    EXPECT_EQ(pack.CountWord(21, "exercises"), "tests");

    // A pack without the singular shows the word it has.
    LanguageController plain(QString::fromUtf8(kTwoLanguages));
    ASSERT_TRUE(plain.SetLanguage());
    EXPECT_EQ(plain.CountText(1, "yes"), "1 yes");
}

TEST(LanguagePack, ABrokenPackStillStartsTheAppWithTheSkinsTexts)
{
    const std::pair<QString, QString> packs[] = {
        {"<root><language><appName>half", "Language pack error: not well-formed"},
        {NestedPack(100000), "Language pack error: elements are nested more than 64 deep"},
    };
    for (const auto& [xml, error] : packs) {
        QTemporaryDir dir;
        const QString broken = dir.filePath("language.xml");
        ASSERT_TRUE(WriteFile(broken, xml.toUtf8()));
        AppHarness app;
        app.OverrideAsset("language.xml", broken);
        app.Boot();
        EXPECT_EQ(app.Log().filter(error).size(), 1) << error.toStdString();
        EXPECT_TRUE(app.IsActive("mainScreen"));
        EXPECT_EQ(app.Find("wrapButtonLevel").Child(0).FindChild("txtButtonLevelName").Text(),
                  "First level");
    }
}
