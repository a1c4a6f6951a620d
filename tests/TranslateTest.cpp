/*
 * Runs the translation feature from the request address to the drawn glyphs against an HTTP
 * service living in the test process. The Translation fixture writes that service's address into
 * the app's config, boots the app, opens an exam and switches translate mode on. A tap on a
 * translate button then sends a request, which the service records before answering with the
 * status and body the test has set. Answers arrive on server threads in real time, so tests wait
 * for them with AwaitReal, while Advance and Frames move the app itself. Config, locale and device
 * language must be set before Boot, as the expected defaults depend on them.
 */
#include "language/Translate.h"

#include "Glyphs.h"
#include "LoopbackServer.h"
#include "PracticeFixtures.h"
#include "TestFiles.h"
#include "language/TranslatePopup.h"
#include "platform/PreferenceStore.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

#include <QFile>
#include <QFont>
#include <QQuickItem>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

using namespace PracticeFixtures;

namespace {
// A translation service on 127.0.0.1 that records what it was asked. After HoldNext() it keeps
// the next request waiting until Release() and then answers it with `heldBody`; every other
// request is answered at once with `body`.
class FakeService
{
public:
    FakeService()
    {
        // The handler holds the mutex from recording the query to setting the answer, except while
        // it waits on released_. That gap lets a second request be recorded and answered while the
        // first is held.
        loopback.server.Get(
            "/translate_a/single", [this](const httplib::Request& req, httplib::Response& res) {
                std::unique_lock lock(mutex);
                queries.push_back({req.get_param_value("sl"), req.get_param_value("tl"),
                                   req.get_param_value("q")});
                // Worked out once, right after the push, so later requests can't change which one
                // counts as held. With three queries on record HoldNext() stores 3; the next push
                // makes the size 4, and 4 - 1 matches.
                const bool held = queries.size() - 1 == held_;
                if (held)
                    released_.wait(lock, [this] { return !holding_; });
                // Status and body are read when the answer is made, not when the request comes in,
                // so a test sets them before it triggers the request.
                res.status = status;
                res.set_content(held ? heldBody : body, "application/json");
            });
        loopback.Start();
    }
    // A handler still waiting would keep the server from finishing, for instance when a failed
    // ASSERT leaves a test before its own Release(). The destructor body runs before any member is
    // destroyed, so the handler is let go first.
    ~FakeService() { Release(); }
    QString Base() const { return loopback.Url(""); }
    // Returns a copy made under the lock, so a test can index it while server threads go on adding
    // entries.
    std::vector<std::array<std::string, 3>> Queries()
    {
        std::lock_guard lock(mutex);
        return queries;
    }
    void HoldNext()
    {
        std::lock_guard lock(mutex);
        // The present size is the index the next query will get. Call this before the action that
        // sends the request, or the hold falls on a later one.
        held_ = queries.size();
        holding_ = true;
    }
    void Release()
    {
        {
            // The flag changes under the mutex so that a handler between testing it and going to
            // sleep can't miss the wake-up. The inner scope ends first, so the woken handler finds
            // the mutex free.
            std::lock_guard lock(mutex);
            holding_ = false;
        }
        released_.notify_all();
    }

    // Guards queries, held_ and holding_, which test and server threads share.
    std::mutex mutex;
    // Source language, target language and text of each request, in order of arrival.
    std::vector<std::array<std::string, 3>> queries;
    // Two segments, the first ending in a space, so joining them without a separator gives
    // "Bonjour le monde. Deuxième phrase."
    std::string body =
        R"([[["Bonjour le monde. ",null,"Hello world. "],["Deuxième phrase.",null]],null,"en"])";
    // Differs from `body`, so a late answer that wrongly replaces a newer one can be told apart.
    std::string heldBody = R"([[["Trop tard",null]]])";
    int status = 200;
    std::condition_variable released_;
    // The largest size_t stands for no held request: after a push the size is at least 1, so size
    // - 1 can't reach it in practice.
    size_t held_ = size_t(-1);
    bool holding_ = false;
    // Last, so that the server stops before the state its handlers use goes.
    LoopbackServer loopback;
};

// Call this before Boot(). The ASSERT ends only this helper when the write fails; the calling test
// records the failure and goes on.
void WriteConfig(AppHarness& app, const QString& translateBase)
{
    ASSERT_TRUE(WriteFile(app.DataFile("config.json"),
                          QStringLiteral(R"({"translateBase": "%1", "translateDeadlineMs": 3000})")
                              .arg(translateBase)
                              .toUtf8()));
}

// Members are destroyed in reverse order, so the app goes before the service it talks to.
class Translation : public ::testing::Test
{
protected:
    // Leaves each test on the first question with translate mode on and French as target. The
    // popup is still closed and no translate button of a question has been tapped.
    void SetUp() override
    {
        WriteConfig(app, service.Base());
        app.Device().language = "French";
        app.Boot();
        OpenTopic(app, 2);
        app.Tap(ExamRow(app, 0));
        app.Tap("buttonTranslate");
    }
    // Any text counts, an error message or one left from an earlier request included. A test that
    // must tell a new text from an old one has to wait for the exact wording instead.
    [[nodiscard]] bool AwaitOutput()
    {
        return app.AwaitReal([&] { return !app.Text("textTranslateOut").isEmpty(); });
    }

    FakeService service;
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
// "Good morning, how are you?" or the like in every target language, by its code.
const std::map<QString, QString> kSamples = {
    {"am", "ሰላም፣ እንዴት ነህ? ደህና ነኝ።"},
    {"ar", "صباح الخير، كيف حالك؟"},
    {"eu", "Egun on, zer moduz zaude?"},
    {"bn", "সুপ্রভাত, আপনি কেমন আছেন?"},
    {"pt", "Bom dia, como você está? Não há problema."},
    {"bg", "Добро утро, как сте?"},
    {"ca", "Bon dia, com estàs? Força bé."},
    {"zh-CN", "早上好，你好吗？"},
    {"hr", "Dobro jutro, kako ste? Želim vam ugodan dan."},
    {"cs", "Dobré ráno, jak se máte? Děkuji, dobře."},
    {"da", "Godmorgen, hvordan går det? Rigtig godt, tak."},
    {"nl", "Goedemorgen, hoe gaat het met je?"},
    {"en", "Good morning, how are you?"},
    {"et", "Tere hommikust, kuidas läheb? Tänan, hästi."},
    {"fil", "Magandang umaga, kumusta ka?"},
    {"fi", "Hyvää huomenta, mitä kuuluu?"},
    {"fr", "Bonjour, comment ça va ? Très bien, merci."},
    {"de", "Guten Morgen, wie geht es Ihnen? Schöne Grüße."},
    {"el", "Καλημέρα, τι κάνεις;"},
    {"gu", "સુપ્રભાત, તમે કેમ છો?"},
    {"iw", "בוקר טוב, מה שלומך?"},
    {"hi", "सुप्रभात, आप कैसे हैं?"},
    {"hu", "Jó reggelt, hogy vagy? Köszönöm, jól vagyok."},
    {"is", "Góðan daginn, hvernig hefur þú það?"},
    {"id", "Selamat pagi, apa kabar?"},
    {"it", "Buongiorno, come stai? Sto bene, grazie."},
    {"ja", "おはようございます。お元気ですか？"},
    {"kn", "ಶುಭೋದಯ, ನೀವು ಹೇಗಿದ್ದೀರಿ?"},
    {"ko", "안녕하세요, 어떻게 지내세요?"},
    {"lv", "Labrīt, kā jums klājas?"},
    {"lt", "Labas rytas, kaip sekasi? Ačiū, gerai."},
    {"ms", "Selamat pagi, apa khabar?"},
    {"ml", "സുപ്രഭാതം, സുഖമാണോ?"},
    {"mr", "सुप्रभात, तुम्ही कसे आहात?"},
    {"no", "God morgen, hvordan går det? Bare bra, takk."},
    {"pl", "Dzień dobry, jak się masz? Dziękuję, świetnie."},
    {"ro", "Bună dimineața, ce mai faci?"},
    {"ru", "Доброе утро, как дела?"},
    {"sr", "Добро јутро, како сте?"},
    {"sk", "Dobré ráno, ako sa máš? Ďakujem, dobre."},
    {"sl", "Dobro jutro, kako si? Hvala, še kar dobro."},
    {"es", "Buenos días, ¿cómo estás? Muy bien, gracias."},
    {"sw", "Habari za asubuhi, hujambo?"},
    {"sv", "God morgon, hur mår du? Tack, bara bra."},
    {"ta", "காலை வணக்கம், நீங்கள் எப்படி இருக்கிறீர்கள்?"},
    {"te", "శుభోదయం, మీరు ఎలా ఉన్నారు?"},
    {"th", "สวัสดีตอนเช้า คุณสบายดีไหม"},
    {"tr", "Günaydın, nasılsınız? Teşekkürler, iyiyim."},
    {"ur", "صبح بخیر، آپ کیسے ہیں؟"},
    {"uk", "Доброго ранку, як ваші справи? Дякую, все гаразд."},
    {"vi", "Chào buổi sáng, bạn có khỏe không?"},
    {"cy", "Bore da, sut wyt ti? Diolch yn fawr iawn."},
};
} // namespace

TEST(TranslateRequest, AddressAndAnswerShape)
{
    // The text is form-encoded: the space becomes +, the ampersand becomes %26 so that it can't
    // start a new parameter, and é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(Translate::RequestUrl("http://h", "auto", "fr", "a b&c é"),
              "http://h/translate_a/single?client=gtx&sl=auto&tl=fr&dt=t&q=a+b%26c+%C3%A9");
    // Every segment's text, in order and as sent; parts without text are passed over.
    const std::pair<const char*, const char*> answers[] = {
        {R"([[["One. ",null],["Two.",null]]])", "One. Two."},
        {R"([[["One. ","x"],[5],[],"loose",[null,"y"],["Two."]],null,"en"])", "One. Two."},
        {R"([[["",null]]])", ""},
    };
    // In the second body the number, the empty array, the loose string and the null are each
    // skipped without spoiling the segments around them. The third holds a segment with empty
    // text, which is still a translation: the result has a value, and that value is empty.
    for (const auto& [body, text] : answers)
        EXPECT_EQ(Translate::Translation(body), QString::fromUtf8(text)) << body;
    // Without a single text segment there is no result at all, even when the JSON itself parses,
    // as with [[null,[]]]. The popup needs this difference to show an error rather than a blank
    // box.
    for (const char* bad : {"", "{}", "[]", "[[]]", "[[[5]]]", "[[null,[]]]", "[{}]", "not json"})
        EXPECT_FALSE(Translate::Translation(bad).has_value()) << bad;
}

// The first boot derives a target from the device language and stores it; a later boot keeps what
// is stored. List positions count from zero, so English is 12 and French 16.
TEST_F(Translation, TheTargetComesFromTheDeviceLanguageOnce)
{
    PreferenceStore& preferences = app.App().Preferences();
    EXPECT_EQ(preferences.GetString("languageTranslateChooseKey", ""), "fr");
    EXPECT_EQ(preferences.GetString("languageTranslateChooseName", ""), "French");
    EXPECT_EQ(preferences.GetInt("languageTranslateChooseIndex", 0), 16);
    EXPECT_EQ(app.Find("dropdownListLanguage").Value(), 16);
    EXPECT_EQ(app.Find("dropdownListLanguage").Options().size(), 52);

    // This name is not in the list. Had the second boot derived the target again, it would have
    // fallen back to "en" instead of keeping "fr".
    app.Device().language = "Klingon";
    app.Boot();
    // Preferences are fetched anew after Boot() rather than through the reference taken before it.
    EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseKey", ""), "fr");

    AppHarness fresh;
    fresh.Device().language = "Klingon";
    fresh.Boot();
    EXPECT_EQ(fresh.App().Preferences().GetString("languageTranslateChooseKey", ""), "en");
    EXPECT_EQ(fresh.App().Preferences().GetInt("languageTranslateChooseIndex", 0), 12);
    // The fallback stores a key and an index but no name. Passing "unset" as default makes a
    // missing entry distinguishable from an empty one.
    EXPECT_EQ(fresh.App().Preferences().GetString("languageTranslateChooseName", "unset"), "unset");
}

TEST_F(Translation, ATextIsCleanedSentAndItsWholeTranslationShown)
{
    // The second question has neither requirement text of its own nor explanation.
    EXPECT_TRUE(app.IsActive("buttonTranslateQuestion"));
    EXPECT_TRUE(app.IsActive("buttonTranslateRequirement"));
    EXPECT_TRUE(app.IsActive("buttonTranslateExplanation"));
    // Emptied first, so the word checked below can only have come from the tapped option.
    app.App().Game().textTranslateInput.clear();
    app.Tap("buttonTranslateOption2");
    ASSERT_TRUE(app.IsActive("translatePopup"));
    EXPECT_EQ(app.Text("textTranslateIn"), "right");
    EXPECT_EQ(app.Text("textTitlePopupTranslate"), "TRANSLATE");
    ASSERT_TRUE(AwaitOutput());
    EXPECT_EQ(app.Text("textTranslateOut"), "Bonjour le monde. Deuxième phrase.");
    ASSERT_EQ(service.Queries().size(), 1u);
    // The source language goes out as "auto", leaving its detection to the service; only the
    // target comes from the preferences.
    EXPECT_EQ(service.Queries()[0], (std::array<std::string, 3>{"auto", "fr", "right"}));

    app.App().Game().textTranslateInput = "Is it here?\nA  double  space";
    TranslatePopup::translatePopup->ProcessTranslate();
    // Queries are recorded before they are answered, so the count is enough to wait for here and
    // the popup's text doesn't matter.
    ASSERT_TRUE(app.AwaitReal([&] { return service.Queries().size() == 2; }));
    // Double spaces shrink to one, while the question mark and the line break are taken out with
    // nothing in their place, which joins "here" and "A".
    EXPECT_EQ(service.Queries()[1][2], "Is it hereA double space");

    // Another language translates the same text again at once.
    app.Find("dropdownListLanguage").SetValue(17);
    // Position 17 is German. Setting the dropdown both sends the request and stores the choice,
    // without a tap on a translate button.
    ASSERT_TRUE(app.AwaitReal([&] { return service.Queries().size() == 3; }));
    EXPECT_EQ(service.Queries()[2][1], "de");
    EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseName", ""), "German");

    // Closing takes time: one frame after the key the popup is still active, and a quarter of a
    // second later it is gone and its status flag cleared.
    app.PressBack();
    app.Frames(1);
    EXPECT_TRUE(app.IsActive("translatePopup"));
    app.Advance(0.25);
    EXPECT_FALSE(app.IsActive("translatePopup"));
    EXPECT_FALSE(app.App().Game().translatePopupShowStatus);
}

// Three causes lead to one message: an HTTP error status, a 200 answer whose body is no
// translation, and a device without a connection.
TEST_F(Translation, FailuresShowTheErrorText)
{
    const QString error =
        "The translation is not available right now. Check your connection and try again.";
    service.status = 500;
    app.Tap("buttonTranslateQuestion");
    ASSERT_TRUE(AwaitOutput());
    EXPECT_EQ(app.Text("textTranslateOut"), error);
    // The loading icon is looked at a moment after the text has arrived, not in the same instant.
    app.Advance(0.1);
    EXPECT_FALSE(app.IsActive("iconLoadingObject_TranslatePopup"));

    service.status = 200;
    service.body = "<html>busy</html>";
    TranslatePopup::translatePopup->OnLoadTranslatePopup();
    ASSERT_TRUE(AwaitOutput());
    EXPECT_EQ(app.Text("textTranslateOut"), error);

    // Offline: the error at once, and nothing is sent.
    const size_t sent = service.Queries().size();
    // Only the device's report changes here. The service is still running, so a request sent by
    // mistake would show up in its count.
    app.Device().reachable = false;
    TranslatePopup::translatePopup->OnLoadTranslatePopup();
    // No wait comes before this check: the message has to be in place when the call returns.
    EXPECT_EQ(app.Text("textTranslateOut"), error);
    app.Advance(0.5);
    EXPECT_EQ(service.Queries().size(), sent);
}

TEST_F(Translation, TranslateModeOffIgnoresTheButtons)
{
    // SetUp() has already tapped this button once, so this second tap switches the mode off.
    app.Tap("buttonTranslate");
    EXPECT_FALSE(TestScreen::testScreen->buttonTranslateStatus);
    EXPECT_FALSE(app.IsActive("buttonTranslateQuestion"));
    // The button is hidden, so its Tap() is called directly. This shows that the handler itself
    // checks the mode and doesn't rely on being out of sight.
    TestScreen::testScreen->buttonTranslateQuestion.Tap();
    EXPECT_FALSE(app.IsActive("translatePopup"));
}

// Each round holds the first request, asks again, lets the second be answered and only then
// releases the first. This forces the answers to arrive in the opposite order to the requests.
TEST_F(Translation, OnlyTheAnswerToTheLatestRequestIsShown)
{
    const QString latest = "Bonjour le monde. Deuxième phrase.";
    // Ways of asking again while the first answer is still on its way.
    const std::pair<const char*, std::function<void()>> askAgain[] = {
        {"another language", [&] { app.Find("dropdownListLanguage").SetValue(17); }},
        {"another text",
         [&] {
             // The popup has to finish closing before another option's button on the test screen
             // can be tapped.
             app.PressBack();
             app.Advance(0.25);
             app.Tap("buttonTranslateOption1");
         }},
    };
    for (const auto& [how, ask] : askAgain) {
        SCOPED_TRACE(how);
        service.HoldNext();
        const size_t sent = service.Queries().size();
        app.Tap("buttonTranslateQuestion");
        // The first request must have reached the service before asking again; otherwise the
        // second could arrive first and be the one held.
        ASSERT_TRUE(app.AwaitReal([&] { return service.Queries().size() == sent + 1; }));
        ask();
        ASSERT_TRUE(AwaitOutput());
        EXPECT_EQ(app.Text("textTranslateOut"), latest);
        // The first answer is sent now and must not replace the latest one.
        service.Release();
        // Here the wait is meant to run out: for a full second the text may not change, which
        // gives the late answer time to arrive.
        EXPECT_FALSE(app.AwaitReal([&] { return app.Text("textTranslateOut") != latest; }, 1.0));
        EXPECT_FALSE(app.IsActive("iconLoadingObject_TranslatePopup"));
        // Closes the popup so the next round starts as the first did, apart from the language,
        // which stays German. The second round therefore depends on the changed text alone.
        app.PressBack();
        app.Advance(0.25);
    }
}

TEST_F(Translation, ALongTranslationIsShownWholeAndScrolls)
{
    std::string segments;
    QString whole;
    for (int i = 1; i <= 40; ++i) {
        const std::string sentence = "Sentence " + std::to_string(i) + " of a long explanation. ";
        // A comma goes before each segment but the first, giving ["Sentence 1 of a long
        // explanation. ",null],["Sentence 2 and so on.
        segments += (i > 1 ? ",[\"" : "[\"") + sentence + "\",null]";
        whole += QString::fromStdString(sentence);
    }
    service.body = "[[" + segments + "]]";
    app.Tap("buttonTranslateQuestion");
    ASSERT_TRUE(AwaitOutput());
    const View text = app.Find("textTranslateOut");
    // `whole` ends with the last sentence's space, so the comparison also shows that the end isn't
    // trimmed.
    EXPECT_EQ(text.Text(), whole);
    // Qt Quick's Text sets "truncated" when it cuts or elides its content, which comparing the
    // text property would not reveal.
    EXPECT_FALSE(text.Object()->property("truncated").toBool());
    // The text is taller than its box, which scrolls, and the panel stays on the screen.
    EXPECT_GT(text.Height(), app.Find("scrollTranslateOut").Height());
    EXPECT_LE(app.Find("WrapTranslateContent").Height(), 1920 - 180);
}

// The two rounds differ only in the base address in the config, and that alone decides whether the
// button appears, both in a test and among the favorites. The service is declared outside the loop
// to outlive each app.
TEST(TranslationService, WithoutOneNoTranslateButtonIsOffered)
{
    FakeService service;
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "configured" : "not configured");
        AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
        WriteConfig(app, configured ? service.Base() : "");
        app.Boot();
        OpenTopic(app, 2);
        app.Tap(ExamRow(app, 0));
        EXPECT_EQ(app.IsActive("buttonTranslate"), configured);
        // Hidden in both rounds: even with a service, the buttons of a question appear only once
        // translate mode is on.
        EXPECT_FALSE(app.IsActive("buttonTranslateQuestion"));
        app.Tap("buttonBookmark_TestScreen");

        // The bookmark set above outlasts the restart, which leads back to the home screen and
        // from there to the favorites.
        app.Boot();
        app.Tap("buttonFavorites_HomeScreen");
        app.Advance(0.1);
        app.Tap(app.Find("wrapButtonFavorites").Child(0));
        app.Advance(0.1);
        ASSERT_TRUE(app.IsActive("viewFavoritesScreen"));
        EXPECT_EQ(app.IsActive("buttonTranslate"), configured);
    }
}

TEST(TranslationFonts, EveryTargetLanguageIsDrawnWithoutBoxes)
{
    AppHarness app;
    // Boot comes first because both the text item and the popup's language list are read from the
    // running app.
    app.Boot();
    // The font of the translation as the skin sets it; Qt adds its fallbacks per script.
    const QFont font = app.Find("textTranslateOut").Object()->property("font").value<QFont>();
    const auto& languages = TranslatePopup::translatePopup->listLanguageCodes;
    ASSERT_EQ(languages.size(), 52);
    for (const auto& [name, code] : languages) {
        const auto sample = kSamples.find(code);
        // A language added to the list without a sample sentence stops the test here instead of
        // going unchecked.
        ASSERT_NE(sample, kSamples.end()) << "no sample sentence for " << name.toStdString();
        const Drawing drawing = Draw(font, sample->second);
        EXPECT_EQ(drawing.boxes, 0)
            << name.toStdString() << " drawn with " << drawing.families.join(", ").toStdString();
    }
}

// The target is derived until the learner chooses one; from then on neither the interface language
// nor a restart changes it.
TEST(TranslationTarget, ByDefaultTheInterfaceLanguageWhichItFollowsUntilTheLearnerChooses)
{
    struct Case
    {
        const char* locale;
        const char* deviceLanguage;
        const char* target;
    };
    // The interface language when the list has it and it is not English, else the device's.
    for (const Case& c : {Case{"pt_BR", "Portuguese", "pt"}, Case{"zh_CN", "Chinese", "zh-CN"},
                          Case{"ja_JP", "Japanese", "ja"}, Case{"fa_IR", "Persian", "en"},
                          Case{"de_DE", "Klingon", "de"}, Case{"en_US", "Swahili", "sw"}}) {
        // A new harness for each case, since a target stored by an earlier one would be kept.
        // "de_DE" with "Klingon" shows the locale winning over the device's language, "en_US" with
        // "Swahili" shows English giving way to it, and "fa_IR" with "Persian" ends at the
        // fallback.
        AppHarness app;
        app.Device().locale = c.locale;
        app.Device().language = c.deviceLanguage;
        app.Boot();
        EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseKey", ""), c.target)
            << c.locale;
    }

    AppHarness app;
    app.Boot();
    PreferenceStore& preferences = app.App().Preferences();
    ASSERT_EQ(preferences.GetString("languageTranslateChooseKey", ""), "en");
    // Looks the position up by name, so the test doesn't depend on the dropdown's order, and
    // closes the sheet again so that the next call can open it.
    const auto chooseInterface = [&app](const QString& name) {
        app.Tap("buttonSetting");
        View dropdown = app.Find("dropdownLanguage_Setting");
        dropdown.SetValue(int(dropdown.Options().indexOf(name)));
        app.Tap("buttonSettingBackdrop");
    };
    chooseInterface("Italiano");
    // The derived target changes while the app is running, with no restart in between.
    EXPECT_EQ(preferences.GetString("languageTranslateChooseKey", ""), "it");
    // A target the learner chose stays whatever the interface speaks.
    TranslatePopup::translatePopup->SaveChooseLanguage("Welsh");
    chooseInterface("Deutsch");
    EXPECT_EQ(preferences.GetString("languageTranslateChooseKey", ""), "cy");
    app.Boot();
    EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseKey", ""), "cy");
}

TEST_F(Translation, AFailureLooksLikeOneAndTheNextTranslationLikeATranslation)
{
    const Palette& palette = Palette::Current();
    service.status = 500;
    app.Tap("buttonTranslateQuestion");
    ASSERT_TRUE(AwaitOutput());
    EXPECT_TRUE(app.IsActive("iconTranslateError"));
    EXPECT_EQ(app.Find("boxTranslateOut").Color(), palette.dangerSoft);
    EXPECT_EQ(app.Find("textTranslateOut").Color(), palette.dangerDark);

    service.status = 200;
    // Translates again in the popup that is still open and showing the error.
    app.Tap("buttonTranslate_TranslatePopup");
    // AwaitOutput() could be satisfied by the error text still on show, so this waits for the
    // translation itself.
    ASSERT_TRUE(app.AwaitReal(
        [&] { return app.Text("textTranslateOut") == "Bonjour le monde. Deuxième phrase."; }));
    EXPECT_FALSE(app.IsActive("iconTranslateError"));
    EXPECT_EQ(app.Find("boxTranslateOut").Color(), palette.accentSoft);
    EXPECT_EQ(app.Find("textTranslateOut").Color(), palette.accentDark);
}

TEST(TranslationTarget, TheDefaultFollowsTheInterfaceLanguageFromOneStartToTheNext)
{
    // A service that cannot be reached: a port of 127.0.0.1 bound a moment and closed again.
    int port = 0;
    {
        httplib::Server gone;
        port = gone.bind_to_any_port("127.0.0.1");
    }
    // Built after the block above has ended, when nothing listens on the port any more. A request
    // then fails and the popup must show its error.
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1").arg(port);
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    WriteConfig(app, unreachable);
    app.Boot();
    // A pointer rather than a reference, so it can be set again after the next Boot().
    PreferenceStore* preferences = &app.App().Preferences();
    ASSERT_EQ(preferences->GetString("languageTranslateChooseKey", ""), "en");

    // The device now speaks German, and so does the interface.
    app.Device().locale = "de_DE";
    app.Boot();
    preferences = &app.App().Preferences();
    EXPECT_EQ(preferences->GetString("languageTranslateChooseKey", ""), "de");
    OpenTopic(app, 2);
    app.Tap(ExamRow(app, 0));
    app.Tap("buttonTranslate");
    app.Tap("buttonTranslateQuestion");
    View dropdown = app.Find("dropdownListLanguage");
    // The dropdown has to agree with the newly derived key, not show the language of the first
    // start.
    EXPECT_EQ(dropdown.Options().value(dropdown.Value()), "German");
    ASSERT_TRUE(app.AwaitReal([&] { return app.IsActive("iconTranslateError"); }));
    EXPECT_FALSE(app.Text("textTranslateOut").isEmpty());

    // A target the learner picked stays from then on.
    dropdown.SetValue(int(dropdown.Options().indexOf("Welsh")));
    // A third locale: if the target were still derived, it would now become Japanese.
    app.Device().locale = "ja_JP";
    app.Boot();
    EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseKey", ""), "cy");
}
TEST(TranslationLayout, AMirroredTitleReadsFromTheRightInsideThePanel)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    // The translate button needs a configured service to appear; this test never looks at an
    // answer.
    WriteConfig(app, "http://127.0.0.1:9");
    app.Device().locale = "ar_EG";
    app.Boot();
    OpenTopic(app, 2);
    app.Tap(ExamRow(app, 0));
    app.Tap("buttonTranslate");
    app.Tap("buttonTranslateQuestion");
    app.Advance(0.5);
    auto* canvas = qobject_cast<QQuickItem*>(app.App().Root().Object());
    // Gives the left and right edge of a view in root coordinates. Title and panel may have
    // different parents, so their own x values couldn't be compared.
    const auto span = [canvas](const View& view) {
        auto* item = qobject_cast<QQuickItem*>(view.Object());
        const QPointF at = item->mapToItem(canvas, QPointF(0, 0));
        return std::pair{at.x(), at.x() + item->width()};
    };
    const auto [panelLeft, panelRight] = span(app.Find("WrapTranslateContent"));
    const auto [titleLeft, titleRight] = span(app.Find("textTitlePopupTranslate"));
    // Lying far enough right isn't sufficient, since a title pushed out of the panel would pass
    // that too; the next two checks keep both edges inside.
    EXPECT_GT(titleLeft, 540);
    EXPECT_GE(titleLeft, panelLeft);
    EXPECT_LE(titleRight, panelRight);
}
