/*
 * Checks the language pack from its XML up to the labels on screen. The LanguagePack tests mostly
 * build a LanguageController from a string, call SetLanguage to parse it and pick a language, and
 * then read texts, lists and plural forms. The InterfaceLanguage tests boot the whole app and
 * switch language while it runs. Both share one static controller slot, which a pack made aside
 * occupies while it lives, so expected texts have to be read before the app is made.
 */
#include "AppHarness.h"
#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/SettingsPreferenceStore.h"
#include "shell/GameController.h"

#include <QFile>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// A pack whose languages have no code, with awkward content on purpose: reminders whose child
// elements have arbitrary names, text with spaces and a line break, an element inside a text, and
// the same phrase list both inside and outside a language.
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
    // Both languages are kept after parsing, though GetText below answers from the first alone.
    ASSERT_EQ(pack.languages.size(), 2);
    EXPECT_EQ(pack.languages[1].value("appName"), "Zweite");
    EXPECT_EQ(pack.GetText("yes"), "yes");
    EXPECT_EQ(pack.GetText("appName"), "App");
    // Spaces and line breaks inside an entry are part of its text and are not trimmed.
    EXPECT_EQ(pack.GetText("padded"), "  spaced\n text ");
    // An element inside an entry adds its text in place: a, b and c join to "abc".
    EXPECT_EQ(pack.GetText("nested"), "abc");
    // A missing key gives a null string, which a caller can tell from an entry that is there but
    // empty.
    EXPECT_TRUE(pack.GetText("missing").isNull());
    // Phrase lists are read from the whole document, inside and outside a language, once each.
    EXPECT_EQ(pack.listComplimentTrue, QStringList({"Inside", "Outside"}));
    EXPECT_EQ(pack.listWelcomeMorning, QStringList({"Morning"}));
    ASSERT_EQ(pack.listRemind.size(), 3);
    // A reminder is read by position, not by element name: the first child is the title and the
    // second the text. This one uses a and b where the first uses t and v.
    EXPECT_EQ(pack.listRemind[1].itemName, "Title two");
    EXPECT_EQ(pack.listRemind[1].itemValue, "Text & two");
    // A reminder with a single child is kept, with an empty text.
    EXPECT_EQ(pack.listRemind[2].itemValue, "");
}

TEST(LanguagePack, BrokenPacksAreReportedAndLeaveNoTexts)
{
    struct Case
    {
        QString xml;
        QString error;
    };
    // In order: a tag left open, a document without languages, a key used twice in one language,
    // and an empty string. Languages are numbered from 1 in the message.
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
        // Nothing read before the error is kept. The first and third packs do hold a text for "a",
        // yet it can't be looked up afterwards.
        EXPECT_TRUE(pack.languages.isEmpty());
        EXPECT_TRUE(pack.GetText("a").isNull());
    }
}

namespace {
// A pack whose one entry holds `depth` elements, each inside the one before.
QString NestedPack(int depth)
{
    // With depth 2 the entry is <b><b>x</b></b>, which puts the innermost element at level 3 + 2 =
    // 5 of the document.
    return "<root><language><appName>" + QString("<b>").repeated(depth) + "x" +
           QString("</b>").repeated(depth) + "</appName></language></root>";
}

// A pack of `bytes` bytes whose one entry is one long text.
QString PackOfSize(qsizetype bytes)
{
    // The filler makes up what the tags leave: they take 25 + 28 = 53 characters, so bytes has to
    // be at least 53. Everything is ASCII, so the character count equals the size in UTF-8.
    const QString head = "<root><language><appName>";
    const QString tail = "</appName></language></root>";
    return head + QString(bytes - head.size() - tail.size(), QChar('x')) + tail;
}
} // namespace

TEST(LanguagePack, HostilePacksAreRefusedBeforeTheyTakeTheApp)
{
    // 4 MiB is 4194304 bytes, the figure the error message quotes. A pack of just that size is
    // accepted and one byte more is refused.
    constexpr qsizetype kLimit = 4 * 1024 * 1024;
    struct Case
    {
        QString xml;
        QString error;
    };
    // A null error marks a pack that has to load. The nesting cases sit on both sides of the
    // limit, 3 + 61 = 64 and 3 + 62 = 65, and the 100000 levels show that the depth is cut off
    // while reading, before it can exhaust the stack.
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
        // For the packs that load this holds for any message, since every string contains the
        // empty one; the check above decides those.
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
    // These three labels show their text in capitals, while the others keep the case of the pack.
    EXPECT_EQ(app.Text("txtYes"), "YES");
    EXPECT_EQ(app.Text("txtAboutTitle"), "ABOUT");
    EXPECT_EQ(app.Text("txtRateTitle"), "ENJOYING THE APP?");
    // The pack still answers "Yes": the capitals belong to the label, not to the stored text.
    EXPECT_EQ(LanguageController::languageController->GetText("yes"), "Yes");
}

TEST(LanguagePack, TheBundledPackHoldsEveryKeyLookedUp)
{
    // The pack is read from the resources built into the program, so this checks the texts that
    // ship, not a fixture.
    QFile file(":/assets/language.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LanguageController pack(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(pack.SetLanguage()) << pack.PackError().toStdString();
    // Keys are matched letter by letter, so an odd spelling such as "favoriteDescriptiton" has to
    // be the same here, in the pack and where it is looked up. A missing key gives a null string,
    // which also counts as empty, so one check covers both absent and blank texts.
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
    // The minimum sizes keep the phrases varied; a list that was lost or renamed in the pack would
    // be empty and fail here too.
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
          Case{"favoriteCount", "0 favorites", "1 favorite", "2 favorites"},
          Case{"favoritesItemIn", "0 favorites in", "1 favorite in", "2 favorites in"}}) {
        // In English only 1 takes the singular, so 0 is worded like 2.
        EXPECT_EQ(pack.CountText(0, c.key), c.zero);
        EXPECT_EQ(pack.CountText(1, c.key), c.one);
        EXPECT_EQ(pack.CountText(2, c.key), c.two);
    }
    // CountWord gives the word without its number. English looks at the whole number, so 21 is
    // plural even though it ends in 1.
    EXPECT_EQ(pack.CountWord(1, "exercises"), "test");
    EXPECT_EQ(pack.CountWord(21, "exercises"), "tests");

    // A pack without the singular shows the word it has.
    LanguageController plain(QString::fromUtf8(kTwoLanguages));
    // This pack has "yes" but no "yes.one", so the count of 1 falls back to the plain key.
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
        // The folder is declared before the app so that it is removed after it: the app reads the
        // overridden pack from there.
        QTemporaryDir dir;
        const QString broken = dir.filePath("language.xml");
        ASSERT_TRUE(WriteFile(broken, xml.toUtf8()));
        AppHarness app;
        // The override has to come before Boot, which is when the pack is loaded.
        app.OverrideAsset("language.xml", broken);
        app.Boot();
        // The error is logged once, not once for each text that can't be found.
        EXPECT_EQ(app.Log().filter(error).size(), 1) << error.toStdString();
        EXPECT_TRUE(app.IsActive("mainScreen"));
        // The level names come from the course, not from the pack, so they show that the content
        // still loads.
        EXPECT_EQ(app.Find("wrapButtonLevel").Child(0).FindChild("txtButtonLevelName").Text(),
                  "First level");
    }
}

namespace {
// English with its lists, German lacking a key and a list, Russian, Arabic and Japanese.
const char* kLanguages = R"(<?xml version="1.0"?>
<pack>
  <language code="en" name="English" dir="ltr">
    <appName>App</appName>
    <next>Next</next>
    <only>English only</only>
    <questions>questions</questions>
    <questions.one>question</questions.one>
    <complimentList><trueList><true>Right</true></trueList></complimentList>
    <welcomeList><welcomeMorningList><welcomeMorning>Morning</welcomeMorning></welcomeMorningList></welcomeList>
  </language>
  <language code="de" name="Deutsch" dir="ltr">
    <appName>Anwendung</appName>
    <next>Weiter</next>
    <questions>Fragen</questions>
    <questions.one>Frage</questions.one>
    <complimentList><trueList><true>Richtig</true></trueList></complimentList>
  </language>
  <language code="ru" name="Русский" dir="ltr">
    <appName>Приложение</appName>
    <next>Далее</next>
    <only>Только</only>
    <questions>вопроса</questions>
    <questions.one>вопрос</questions.one>
    <questions.many>вопросов</questions.many>
    <complimentList><trueList><true>Верно</true></trueList></complimentList>
    <welcomeList><welcomeMorningList><welcomeMorning>Утро</welcomeMorning></welcomeMorningList></welcomeList>
  </language>
  <language code="ar" name="العربية" dir="rtl">
    <appName>تطبيق</appName>
  </language>
  <language code="ja" name="日本語" dir="ltr">
    <appName>アプリ</appName>
    <questions>問</questions>
  </language>
</pack>)";

// The preferences of a fresh data folder.
struct FreshPreferences
{
    // Members are made in the order they are declared, so the folder has to stand before the
    // store, whose path is taken from it. It also outlives the store for the same reason.
    QTemporaryDir dir;
    SettingsPreferenceStore store{dir.filePath("preferences.ini")};
};
} // namespace

TEST(LanguagePack, TheCurrentLanguageIsTheChosenOneElseTheDevicesElseTheFirst)
{
    struct Case
    {
        QString chosen, locale, expected;
    };
    // Locales come in several spellings, with an underscore, a hyphen, no region or an encoding
    // after a dot, and each has to lead to the same language. A locale that the pack doesn't
    // cover, such as fr_FR, and one that names no language, such as C, end at the first language,
    // en.
    const Case cases[] = {
        {"", "de_DE", "de"},       {"", "de", "de"},    {"", "ru-RU", "ru"},
        {"", "ar_EG.UTF-8", "ar"}, {"", "ja-JP", "ja"}, {"", "fr_FR", "en"},
        {"", "C", "en"},           {"", "", "en"},      {"ru", "de_DE", "ru"},
        {"xx", "de_DE", "de"}, // a choice the pack no longer has
    };
    for (const Case& c : cases) {
        FreshPreferences preferences;
        // An empty choice is not stored at all, so the preferences look as they do on a first run.
        if (!c.chosen.isEmpty())
            preferences.store.Set(Settings::InterfaceLanguage, c.chosen);
        // The device is set up before the controller gets it, and like the preferences it is
        // declared first, so it outlives the controller that holds its address.
        FixedDevice device;
        device.locale = c.locale;
        LanguageController pack(kLanguages, &preferences.store, &device);
        ASSERT_TRUE(pack.SetLanguage()) << pack.PackError().toStdString();
        EXPECT_EQ(pack.CurrentCode(), c.expected) << c.locale.toStdString();
    }
}

TEST(LanguagePack, ALocaleFindsThePacksVariantOfItsLanguage)
{
    // The positions in this pack are the expected results below: en 0, pt-BR 1, zh-Hans 2, de 3.
    // Languages without any entries are accepted.
    const char* pack = R"(<pack><language code="en"/><language code="pt-BR"/>
                          <language code="zh-Hans"/><language code="de"/></pack>)";
    LanguageController language(pack);
    ASSERT_TRUE(language.SetLanguage());
    // When the region differs, the language part alone decides: pt_PT finds pt-BR and zh_CN finds
    // zh-Hans. A language that the pack lacks and an empty locale give -1, which leaves the
    // fallback to the caller.
    const std::pair<const char*, int> cases[] = {
        {"pt_BR", 1},      {"pt-BR", 1}, {"pt_PT", 1}, {"pt", 1},    {"zh_CN", 2},  {"zh_Hans", 2},
        {"zh-Hans-CN", 2}, {"zh", 2},    {"de_AT", 3}, {"en_GB", 0}, {"es_ES", -1}, {"", -1},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(language.LanguageForLocale(locale), expected) << locale;
}

TEST(LanguagePack, SwitchingRefillsTextsAndListsAndFallsBackToEnglish)
{
    FreshPreferences preferences;
    // Without a device there is no locale to follow, so the first language is the current one.
    LanguageController pack(kLanguages, &preferences.store);
    ASSERT_TRUE(pack.SetLanguage());
    ASSERT_EQ(pack.CurrentCode(), "en");
    int changes = 0;
    pack.OnLanguageChanged([&changes] { ++changes; });

    // A code that the pack lacks is refused without telling the listeners, so the screens are not
    // refilled for nothing.
    EXPECT_FALSE(pack.ChooseLanguage("xx"));
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(pack.ChooseLanguage("de"));
    EXPECT_EQ(changes, 1);
    // Choosing a language also stores its code, which is what a later start reads.
    EXPECT_EQ(preferences.store.Get(Settings::InterfaceLanguage), "de");
    EXPECT_EQ(pack.GetText("next"), "Weiter");
    EXPECT_EQ(pack.GetText("appName"), "Anwendung");
    // What German lacks is English's: a key, a phrase list.
    EXPECT_EQ(pack.GetText("only"), "English only");
    // The fallback ends at English: a key that it lacks as well is still null.
    EXPECT_TRUE(pack.GetText("missing").isNull());
    EXPECT_EQ(pack.listComplimentTrue, QStringList({"Richtig"}));
    // German has no morning greetings, so the whole list is the English one. Lists are taken from
    // one language or the other and not mixed, as the single German compliment above shows.
    EXPECT_EQ(pack.listWelcomeMorning, QStringList({"Morning"}));
    EXPECT_FALSE(pack.IsRightToLeft());
    // The phrase lists of a language are its own, not the document's.
    ASSERT_TRUE(pack.ChooseLanguage("ru"));
    EXPECT_EQ(pack.listComplimentTrue, QStringList({"Верно"}));
    ASSERT_TRUE(pack.ChooseLanguage("ar"));
    EXPECT_TRUE(pack.IsRightToLeft());
    // Coming from Russian, the list is not left over from the language before: Arabic has none, so
    // it is English again.
    EXPECT_EQ(pack.listComplimentTrue, QStringList({"Right"}));

    // The choices keep the order of the pack and carry each language's own name, whichever
    // language is current.
    QStringList names;
    for (const LanguageController::Choice& choice : pack.Choices())
        names << choice.code + "=" + choice.name;
    EXPECT_EQ(names,
              QStringList({"en=English", "de=Deutsch", "ru=Русский", "ar=العربية", "ja=日本語"}));
}

TEST(LanguagePack, CountedWordsTakeTheirLanguagesForms)
{
    LanguageController pack(kLanguages);
    ASSERT_TRUE(pack.SetLanguage());
    ASSERT_TRUE(pack.ChooseLanguage("ru"));
    // Russian: one, few (here the "other" form), many; a form the language has is never English.
    EXPECT_EQ(pack.CountText(1, "questions"), "1 вопрос");
    // Russian puts 3 in the "few" form. The pack has no "questions.few", so the plain "questions"
    // entry serves, and not the English text.
    EXPECT_EQ(pack.CountText(3, "questions"), "3 вопроса");
    EXPECT_EQ(pack.CountText(5, "questions"), "5 вопросов");
    // The last digit counts in Russian, so 21 is worded like 1, unlike in English.
    EXPECT_EQ(pack.CountText(21, "questions"), "21 вопрос");
    ASSERT_TRUE(pack.ChooseLanguage("ja"));
    // Japanese has a single form, so the missing "questions.one" is not looked for in English.
    EXPECT_EQ(pack.CountText(1, "questions"), "1 問");
    // A word the language lacks comes whole from English, with English's forms.
    ASSERT_TRUE(pack.ChooseLanguage("ar"));
    EXPECT_EQ(pack.CountText(1, "questions"), "1 question");
    // Arabic would put 2 in its "two" form. As the word is English, the English rule applies and
    // gives the plural.
    EXPECT_EQ(pack.CountText(2, "questions"), "2 questions");
}

TEST(LanguagePack, PluralCategoriesFollowEachLanguagesRules)
{
    struct Case
    {
        const char* code;
        std::vector<int> numbers;
        const char* categories;
    };
    // The numbers sit where the rules turn. In Russian 21 is "one" but 11 and 111 are "many",
    // because the last two digits override the last one. Polish keeps "one" for 1 itself, so 21 is
    // "many" while 22 is "few". Arabic goes by the last two digits: 3 to 10 are "few" and 11 to 99
    // "many", so 103 is "few", 111 "many" and 102 "other". French, Brazilian Portuguese and Hindi
    // count 0 as "one".
    const Case cases[] = {
        {"en", {0, 1, 2, 11, 21}, "other one other other other"},
        {"de", {0, 1, 2}, "other one other"},
        {"fr", {0, 1, 2, 100}, "one one other other"},
        {"pt-BR", {0, 1, 2}, "one one other"},
        {"hi", {0, 1, 2}, "one one other"},
        {"ru",
         {1, 2, 4, 5, 11, 12, 21, 22, 25, 111, 112},
         "one few few many many many one few many many many"},
        {"uk", {1, 3, 14, 101}, "one few many one"},
        {"pl", {1, 2, 5, 12, 21, 22, 104}, "one few many many many few few"},
        {"ar",
         {0, 1, 2, 3, 10, 11, 99, 100, 102, 103, 111},
         "zero one two few few many many other other few many"},
        {"ja", {0, 1, 2}, "other other other"},
        {"zh-Hans", {1}, "other"},
        {"", {1, 2}, "one other"}, // an older pack's language without a code
    };
    for (const Case& c : cases) {
        // The categories are joined in the order of the numbers, so a failure shows the whole row
        // of a language at once.
        QStringList got;
        for (int n : c.numbers)
            got << LanguageController::PluralCategory(c.code, n);
        EXPECT_EQ(got.join(' '), c.categories) << c.code;
    }
    // Only the forms beside "other" are listed, as "other" is the plain key itself. A language
    // with one form, such as Japanese, therefore has an empty list.
    EXPECT_EQ(LanguageController::PluralCategories("ar"),
              QStringList({"zero", "one", "two", "few", "many"}));
    EXPECT_EQ(LanguageController::PluralCategories("ja"), QStringList());
}

TEST(LanguagePack, WhatALanguageLacksOfEnglishIsNamed)
{
    LanguageController pack(kLanguages);
    ASSERT_TRUE(pack.SetLanguage());
    // Each gap is named by its kind and then its name, so a key, a phrase list and a plural form
    // can be told apart.
    EXPECT_EQ(pack.MissingTexts("de"), QStringList({"key only", "list welcomeMorning"}));
    // Russian has the word and its "one" and "many" forms, so the "few" form alone is reported,
    // even though the plain entry would stand in for it.
    EXPECT_EQ(pack.MissingTexts("ru"), QStringList({"plural questions.few"}));
    // Japanese also lacks "questions.one", but that is no gap, because the language has no such
    // form.
    EXPECT_EQ(pack.MissingTexts("ja"),
              QStringList({"key next", "key only", "list complimentTrue", "list welcomeMorning"}));
}

TEST(LanguagePack, EveryLanguageOfTheBundledPackHasEveryTextOfEnglish)
{
    QFile file(":/assets/language.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LanguageController pack(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(pack.SetLanguage()) << pack.PackError().toStdString();
    QStringList codes;
    for (const LanguageController::Choice& choice : pack.Choices()) {
        codes << choice.code;
        // The settings offer these names to the user, so a bare code in place of a name counts as
        // a mistake in the pack.
        EXPECT_NE(choice.name, choice.code) << "a language named by its own name";
        EXPECT_EQ(pack.MissingTexts(choice.code), QStringList()) << choice.code.toStdString();
    }
    // English has to stay first: the first language is used when neither the stored choice nor the
    // device's locale finds one.
    EXPECT_EQ(codes.first(), "en");
    // These 19 codes and English make the 20 languages that the settings test counts on as a
    // minimum. The pack may hold more.
    for (const char* code : {"es", "pt-BR", "fr", "de", "it", "ru", "uk", "pl", "tr", "ar", "fa",
                             "hi", "bn", "id", "vi", "th", "zh-Hans", "ja", "ko"})
        EXPECT_TRUE(codes.contains(code)) << code;
}

namespace {
// The text of `key` in language `code` of the bundled pack, as the app shows it.
QString PackText(const QString& code, const QString& key, int count = -1)
{
    QFile file(":/assets/language.xml");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The controller lives only until this function returns. While it does it takes the slot that
    // the app reads, so the tests call this before they make their app.
    LanguageController pack(QString::fromUtf8(file.readAll()));
    if (!pack.SetLanguage() || !pack.ChooseLanguage(code))
        return QString();
    // A negative count, the default, asks for the plain text. Otherwise the result is the number
    // with its word, so a count of 3 for "exercises" gives what a topic's row shows.
    return count < 0 ? pack.GetText(key) : pack.CountText(count, key);
}

// Where `view` sits across the canvas, from its left edge.
qreal CanvasX(AppHarness& app, const QString& name)
{
    // The position is mapped to the root item because an item's own x is relative to its parent,
    // which may itself move when the layout is mirrored. An item that can't be found gives -1.
    auto* item = qobject_cast<QQuickItem*>(app.Find(name).Object());
    auto* canvas = qobject_cast<QQuickItem*>(app.App().Root().Object());
    return item && canvas ? item->mapToItem(canvas, QPointF(0, 0)).x() : -1;
}
} // namespace

TEST(InterfaceLanguage, ChosenInTheSettingsItTakesOverAtOnceAndAfterARestart)
{
    // Read before the app runs: a pack read aside takes the controller's slot while it lives.
    const QString sound = PackText("de", "soundSetting"), rateUs = PackText("de", "rateUs"),
                  random = PackText("de", "testRandom"), tests = PackText("de", "exercises"),
                  test = PackText("de", "exercises.one");
    AppHarness app;
    app.Boot();
    app.Advance(8.0);
    // The topic screen is opened first so that the switch happens over a screen that is already
    // filled.
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.5);
    ASSERT_TRUE(app.IsActive("topicScreen"));
    const QString englishCount = app.Text("txtButtonMixedInfo");

    app.Tap("buttonSetting");
    View dropdown = app.Find("dropdownLanguage_Setting");
    const QStringList names = dropdown.Options();
    ASSERT_GE(names.size(), 20);
    // The dropdown's value is an index into its options. QStringList::value gives an empty string
    // for an index out of range, so a wrong one fails the check instead of ending the run.
    EXPECT_EQ(names.value(dropdown.Value()), "English");
    EXPECT_TRUE(names.contains("Deutsch") && names.contains("日本語") && names.contains("العربية"));
    dropdown.SetValue(int(names.indexOf("Deutsch")));
    app.Advance(0.2);

    // The settings' own labels, a label of another screen, the screen shown: all German now.
    EXPECT_EQ(app.Text("txtSound_Setting"), sound);
    EXPECT_EQ(app.Text("txtRateUs"), rateUs);
    EXPECT_EQ(app.Text("txtRandomTest_HomeScreen"), random);
    const QString count = app.Text("txtButtonMixedInfo");
    EXPECT_NE(count, englishCount);
    // The number of tests isn't fixed here, so either the plural or the singular word may follow
    // it. The leading space makes sure that a whole word is matched.
    EXPECT_TRUE(count.endsWith(" " + tests) || count.endsWith(" " + test)) << count.toStdString();
    EXPECT_TRUE(app.IsActive("topicScreen"));
    // The reminders waiting are German ones.
    const LanguageController& language = *LanguageController::languageController;
    ASSERT_FALSE(app.Notifier().scheduled.isEmpty());
    const QString reminder = app.Notifier().scheduled.first().title;
    // The list already holds the phrases of the new language. A reminder still carrying an English
    // title would not be found in it, so the switch has to schedule the reminders afresh.
    EXPECT_TRUE(std::any_of(language.listRemind.begin(), language.listRemind.end(),
                            [&](const ItemListData& r) { return r.itemName == reminder; }));

    // A restart keeps the choice, whatever the device speaks.
    app.Device().locale = "ja_JP";
    // Booting the same harness again keeps its stored preferences. The Japanese locale would win
    // if the choice had been lost.
    app.Boot();
    app.Advance(8.0);
    EXPECT_EQ(app.Text("txtRandomTest_HomeScreen"), random);
    app.Tap("buttonSetting");
    dropdown = app.Find("dropdownLanguage_Setting");
    EXPECT_EQ(dropdown.Options().value(dropdown.Value()), "Deutsch");
}

TEST(InterfaceLanguage, EveryScreenKeepsItsLabelsInTheLanguageShown)
{
    // A label of each screen and popup: its text, or its name for a screen reader where it
    // shows only a picture.
    struct Case
    {
        const char* view;
        const char* key;
        bool upperCase = false;
        bool name = false;
    };
    // The flags after the key say how the text is shown: first whether the label puts it in
    // capitals, then whether it is the name given to a screen reader instead of visible text.
    const Case cases[] = {{"txtFavorites_HomeScreen", "favorites"},
                          {"buttonTheory_HomeScreen", "theory", false, true},
                          {"txtRandomTestDescription_HomeScreen", "testRandomDescription"},
                          {"buttonBack", "back", false, true},
                          {"searchInputField", "searchTopicsPlaceholder", false, true},
                          {"txtRetryMistakes_ExamScreen", "retryMistakes"},
                          {"txtExplanation_TestScreen", "explanation"},
                          {"buttonTranslateQuestion", "translate", false, true},
                          {"txtPullToRefresh_FavoriteScreen", "pullToRefresh"},
                          {"txtPrev_ViewFavorites", "prev"},
                          {"buttonTranslateOption2_ViewFavorites", "translate", false, true},
                          {"txtPractiseMistakes", "practiseMistakes"},
                          {"txtChartTitle", "chartTitle"},
                          {"txtAboutTitle", "about", true},
                          {"buttonSettingBackdrop", "close", false, true},
                          {"txtExport_Setting", "exportProgress"},
                          {"txtTranslate_TranslatePopup", "translate"},
                          {"txtNo", "no"},
                          {"txtRateTitle", "rateTitle", true},
                          {"txtTitle_TheoryPopup", "theory"},
                          {"txtAction_InAppBrowser", "startTopicTest"},
                          {"buttonClose_FavoritesFilterPopup", "close", false, true},
                          {"buttonClose_WelcomePopup", "close", false, true},
                          {"txtTitle_RandomLevels", "randomLevelsTitle"}};
    const auto expected = [](const Case& c, const QString& code) {
        const QString text = PackText(code, c.key);
        return (c.upperCase ? text.toUpper() : text).toStdString();
    };
    // Both sets of texts are worked out before the app exists, since each one is read through a
    // controller of its own.
    QList<std::string> english, german;
    for (const Case& c : cases) {
        english << expected(c, "en");
        german << expected(c, "de");
    }
    AppHarness app;
    app.Boot();
    const auto shown = [&app](const Case& c) {
        const View view = app.Find(c.view);
        return (c.name ? view.Label() : view.Text()).toStdString();
    };
    // Every part is made before the switch, so each must follow it.
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(shown(cases[i]), english[i]) << cases[i].view;
    // The language is chosen on the controller and not in the settings, and no frame passes before
    // the labels are read. Each label therefore has to follow the change notice itself, even on
    // screens and popups that are not open.
    ASSERT_TRUE(LanguageController::languageController->ChooseLanguage("de"));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(shown(cases[i]), german[i]) << cases[i].view;
}

TEST(InterfaceLanguage, TheDevicesLanguageLeadsAndRightToLeftMirrorsTheLayout)
{
    // Read before the app is made, so that the pack it is read from has left the controller's
    // slot.
    const QString random = PackText("ar", "testRandom");
    AppHarness app;
    app.Boot();
    // The position under a left-to-right language, kept to compare with after the layout has
    // turned and turned back.
    const qreal settingsLeftToRight = CanvasX(app, "buttonSetting");

    // No language has been chosen yet, so the second start follows the device. The locale has to
    // be set before Boot.
    app.Device().locale = "ar_EG";
    app.Boot();
    app.Advance(8.0);
    EXPECT_EQ(app.Text("txtRandomTest_HomeScreen"), random);
    // The settings button at the header's end moves to its other end.
    EXPECT_GT(settingsLeftToRight, 540);
    EXPECT_LT(CanvasX(app, "buttonSetting"), 540);

    // Back to a left-to-right language in the settings: the layout turns back at once.
    app.Tap("buttonSetting");
    View dropdown = app.Find("dropdownLanguage_Setting");
    // Choosing English outranks the Arabic locale, which the device still reports.
    dropdown.SetValue(int(dropdown.Options().indexOf("English")));
    app.Advance(0.2);
    // The button has to return to the very same place, not merely to the same half.
    EXPECT_EQ(CanvasX(app, "buttonSetting"), settingsLeftToRight);
    EXPECT_EQ(app.Text("txtRandomTest_HomeScreen"), "Random test");
}

TEST(InterfaceLanguage, ATestUnderWayGoesOnInTheNewLanguage)
{
    // The German texts are read first, before the app takes the controller's slot.
    const QString next = PackText("de", "next"), finish = PackText("de", "finish"),
                  correct = PackText("de", "correct");
    AppHarness app{FixtureCourse::FromText({{"01.level", PracticeFixtures::Course()}})};
    app.Boot();
    app.Advance(8.0);
    PracticeFixtures::OpenTopic(app, 1);
    app.Tap(PracticeFixtures::ExamRow(app, 2)); // seven questions
    app.Advance(0.3);
    // Six of the seven questions are answered, which leaves the index at 6, the last question,
    // where the button says "Finish" instead of "Next".
    for (int i = 0; i < 6; ++i) {
        PracticeFixtures::Answer(app, 0);
        app.Tap("buttonNext");
        app.Advance(0.3);
    }
    ASSERT_EQ(app.App().Game().currentExerciseIndex, 6);
    ASSERT_EQ(app.Text("txtNext_TestScreen"), "Finish");

    app.Tap("buttonSetting");
    View dropdown = app.Find("dropdownLanguage_Setting");
    dropdown.SetValue(int(dropdown.Options().indexOf("Deutsch")));
    app.Tap("buttonSettingBackdrop");
    // The same question of the same pass, its button in German.
    EXPECT_EQ(app.App().Game().currentExerciseIndex, 6);
    // The index counts from 0 and the label from 1, so index 6 is shown as 7/7.
    EXPECT_EQ(app.Text("TextCountNumber"), "7/7");
    EXPECT_EQ(app.Text("txtNext_TestScreen"), finish);
    // If German used one word for both, the check above could not tell a button that was refilled
    // for the wrong state.
    EXPECT_NE(finish, next);

    // The pass can still be completed after the switch, and the result screen it leads to is in
    // German as well.
    PracticeFixtures::Answer(app, 0);
    app.Tap("buttonNext");
    app.Advance(2.0);
    EXPECT_EQ(app.Text("TextCorrect_Result"), correct);
}

namespace {
// Where the scroll bar of scroll view `name` stands across it, from its left edge.
qreal ScrollBarX(AppHarness& app, const QString& name)
{
    // The bar is looked up by object name at any depth below the view. A view without one gives
    // -1.
    auto* indicator = app.Find(name).Object()->findChild<QQuickItem*>("scrollIndicator");
    return indicator ? indicator->x() : -1;
}

// Picks the interface language named `name` in the settings, which stay open.
void PickLanguage(AppHarness& app, const QString& name)
{
    // The settings are opened only when they are closed, so the function can be called several
    // times in a row, as the chart test does.
    if (!app.Find("settingPopup").IsActive())
        app.Tap("buttonSetting");
    View dropdown = app.Find("dropdownLanguage_Setting");
    // The dropdown takes an index, so the name has to be written exactly as the pack gives it. The
    // frames that follow let the screens settle.
    dropdown.SetValue(int(dropdown.Options().indexOf(name)));
    app.Advance(0.2);
}
} // namespace

TEST(InterfaceLanguage, EveryListShownAgainAfterASwitchSpeaksTheNewLanguage)
{
    // A count of 3 matches the three tests of the topic looked at below, and 1 the single favorite
    // saved. All of it is read before the app is made.
    const QString tests = PackText("de", "exercises", 3),
                  favorite = PackText("de", "favoriteCount", 1),
                  exportRow = PackText("de", "exportProgress"),
                  importRow = PackText("de", "importProgress");
    AppHarness app{FixtureCourse::FromText({{"01.level", PracticeFixtures::Course()}})};
    app.Boot();
    app.Advance(8.0);
    PracticeFixtures::OpenTopic(app, 1);
    app.Tap(PracticeFixtures::ExamRow(app, 0));
    app.Advance(0.3);
    app.Tap("buttonBookmark_TestScreen");
    app.Advance(1.0);
    // Three steps back lead out of the test, the topic and the level to the home screen.
    app.Tap("buttonBack");
    app.Advance(0.3);
    app.Tap("buttonBack");
    app.Advance(0.3);
    app.Tap("buttonBack");
    app.Advance(0.3);
    // The favorites are shown once in English so that the list exists before the switch. Opened
    // again later, it has to be refilled and not shown as it was.
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.3);
    ASSERT_EQ(app.Text("textCountResults"), "1 favorite");
    app.Tap("buttonBack");
    app.Advance(0.3);
    ASSERT_TRUE(app.IsActive("mainScreen"));

    PickLanguage(app, "Deutsch");
    EXPECT_EQ(app.Text("txtExport_Setting"), exportRow);
    EXPECT_EQ(app.Text("txtImport_Setting"), importRow);
    app.Tap("buttonSettingBackdrop");
    app.Advance(0.3);
    // The topic list was also filled in English before the switch, so it goes through the same
    // check.
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.3);
    EXPECT_EQ(app.Find("wrapButtonTopic").Child(1).FindChild("txtButtonTopicInfoExam").Text(),
              tests);
    app.Tap("buttonBack");
    app.Advance(0.3);
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.3);
    EXPECT_EQ(app.Text("textCountResults"), favorite);

    // The favorites are open this time, so the bar has to change sides while its list is on
    // screen.
    const qreal leftToRight = ScrollBarX(app, "ListScrollView_Favorites");
    PickLanguage(app, "العربية");
    EXPECT_GT(leftToRight, 540);
    EXPECT_LT(ScrollBarX(app, "ListScrollView_Favorites"), 540);
    // The settings sheet from which the language is picked has to turn as well, although it is
    // open.
    EXPECT_LT(ScrollBarX(app, "scroll_Setting"), 540);
}

TEST(InterfaceLanguage, TheReadingDirectionIsReadWhateverItsCase)
{
    // Only "rtl", in whatever case, mirrors the layout; an empty direction reads from left to
    // right.
    const std::pair<const char*, bool> directions[] = {
        {"rtl", true}, {"RTL", true}, {"Rtl", true}, {"ltr", false}, {"LTR", false}, {"", false}};
    for (const auto& [direction, mirrored] : directions) {
        // Made before the app and so removed after it, as the app loads its pack from this folder.
        QTemporaryDir dir;
        const QString pack = dir.filePath("language.xml");
        ASSERT_TRUE(WriteFile(pack, QStringLiteral(R"(<pack>
              <language code="en" name="English" dir="ltr"><appName>App</appName></language>
              <language code="ar" name="العربية" dir="%1"><appName>تطبيق</appName></language>
            </pack>)")
                                        .arg(QLatin1String(direction))
                                        .toUtf8()));
        AppHarness app;
        app.OverrideAsset("language.xml", pack);
        // The Arabic locale picks the pack's second language, the one whose direction varies.
        // English, the first, would show nothing about it.
        app.Device().locale = "ar_EG";
        app.Boot();
        // The button stands left of 540 when the layout is mirrored and right of it when it is
        // not, so one comparison covers both outcomes.
        EXPECT_EQ(CanvasX(app, "buttonSetting") < 540, mirrored) << direction;
    }
}

TEST(InterfaceLanguage, TheChartsDaysAreWrittenInTheInterfaceLanguage)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", PracticeFixtures::Course()}})};
    app.Boot();
    app.Advance(8.0);
    PracticeFixtures::OpenTopic(app, 1);
    // One test on 14 March, one on 15 March.
    for (int exam = 0; exam < 2; ++exam) {
        app.Tap(PracticeFixtures::ExamRow(app, exam));
        app.Advance(0.2);
        // The label reads like "1/7"; the part after the slash is the number of questions, so the
        // loop answers each of them and finishes the test.
        const int total = app.Text("TextCountNumber").section('/', 1).toInt();
        for (int i = 0; i < total; ++i) {
            PracticeFixtures::Answer(app, 0);
            PracticeFixtures::Next(app);
        }
        app.PressBack();
        app.Advance(0.2);
        // The clock moves on after each test, so the two results fall on different days and the
        // chart gets a first and a last day.
        app.Device().now = app.Device().now.addDays(1);
    }
    // The number of steps back depends on the screens left open, so this presses Back until the
    // home screen shows.
    while (!app.IsActive("mainScreen")) {
        app.PressBack();
        app.Advance(0.2);
    }
    app.Tap("buttonProgress_HomeScreen");
    app.Advance(0.3);
    struct Case
    {
        const char* language;
        QString first, last;
    };
    // The order of day and month, the dots, the short month names and even the digits, as in
    // Arabic, belong to the language. A fixed pattern with translated month names would not meet
    // all of these.
    const Case cases[] = {{"English", "14 Mar", "15 Mar"},   {"Deutsch", "14. März", "15. März"},
                          {"Русский", "14 мар.", "15 мар."}, {"العربية", "١٤ مارس", "١٥ مارس"},
                          {"日本語", "3月14日", "3月15日"},  {"한국어", "3월 14일", "3월 15일"}};
    // The chart stays open beneath the settings the whole time, so its two labels have to be
    // rewritten at each switch, not just when the chart is opened.
    for (const Case& c : cases) {
        PickLanguage(app, QString::fromUtf8(c.language));
        EXPECT_EQ(app.Text("txtChartFirstDay").toStdString(), c.first.toStdString()) << c.language;
        EXPECT_EQ(app.Text("txtChartLastDay").toStdString(), c.last.toStdString()) << c.language;
    }
}
