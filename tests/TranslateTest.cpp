#include "language/Translate.h"

#include "LoopbackServer.h"
#include "PracticeFixtures.h"
#include "language/TranslatePopup.h"
#include "platform/PreferenceStore.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"

#include <QFile>
#include <gtest/gtest.h>
#include <mutex>

using namespace PracticeFixtures;

namespace {
// A translation service on 127.0.0.1 that records what it was asked.
class FakeService
{
public:
    FakeService()
    {
        loopback.server.Get(
            "/translate_a/single", [this](const httplib::Request& req, httplib::Response& res) {
                {
                    std::lock_guard lock(mutex);
                    queries.push_back({req.get_param_value("sl"), req.get_param_value("tl"),
                                       req.get_param_value("q")});
                }
                res.status = status;
                res.set_content(body, "application/json");
            });
        loopback.Start();
    }
    QString Base() const { return loopback.Url(""); }
    std::vector<std::array<std::string, 3>> Queries()
    {
        std::lock_guard lock(mutex);
        return queries;
    }

    LoopbackServer loopback;
    std::mutex mutex;
    std::vector<std::array<std::string, 3>> queries;
    std::string body = R"([[["Bonjour le monde",null],["Deuxième phrase",null]],null,"en"])";
    int status = 200;
};

class Translation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile config(app.DataFile("config.json"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral(R"({"translateBase": "%1", "translateDeadlineMs": 3000})")
                         .arg(service.Base())
                         .toUtf8());
        config.close();
        app.Device().language = "French";
        app.Boot();
        OpenTopic(app, 2);
        app.Tap(ExamRow(app, 0));
        app.Tap("buttonTranslate");
    }
    bool AwaitOutput()
    {
        return app.AwaitReal([&] { return !app.Text("textTranslateOut").isEmpty(); });
    }

    FakeService service;
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
} // namespace

TEST(TranslateRequest, AddressAndAnswerShape)
{
    EXPECT_EQ(Translate::RequestUrl("http://h", "auto", "fr", "a b&c é"),
              "http://h/translate_a/single?client=gtx&sl=auto&tl=fr&dt=t&q=a+b%26c+%C3%A9");
    EXPECT_EQ(Translate::FirstSegment(R"([[["one",null],["two",null]]])"), "one");
    for (const char* bad : {"", "{}", "[]", "[[]]", "[[[5]]]", "not json"})
        EXPECT_TRUE(Translate::FirstSegment(bad).isNull()) << bad;
}

TEST_F(Translation, TheTargetComesFromTheDeviceLanguageOnce)
{
    PreferenceStore& preferences = app.App().Preferences();
    EXPECT_EQ(preferences.GetString("languageTranslateChooseKey", ""), "fr");
    EXPECT_EQ(preferences.GetString("languageTranslateChooseName", ""), "French");
    EXPECT_EQ(preferences.GetInt("languageTranslateChooseIndex", 0), 16);
    EXPECT_EQ(app.Find("dropdownListLanguage").Value(), 16);
    EXPECT_EQ(app.Find("dropdownListLanguage").Options().size(), 52);

    app.Device().language = "Klingon";
    app.Boot();
    EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseKey", ""), "fr");

    AppHarness fresh;
    fresh.Device().language = "Klingon";
    fresh.Boot();
    EXPECT_EQ(fresh.App().Preferences().GetString("languageTranslateChooseKey", ""), "en");
    EXPECT_EQ(fresh.App().Preferences().GetInt("languageTranslateChooseIndex", 0), 12);
    EXPECT_EQ(fresh.App().Preferences().GetString("languageTranslateChooseName", "unset"), "unset");
}

TEST_F(Translation, ATextIsCleanedSentAndItsFirstSegmentShown)
{
    // The second question has neither requirement text of its own nor explanation.
    EXPECT_TRUE(app.IsActive("buttonTranslateQuestion"));
    EXPECT_TRUE(app.IsActive("buttonTranslateRequirement"));
    EXPECT_TRUE(app.IsActive("buttonTranslateExplanation"));
    app.App().Game().textTranslateInput.clear();
    app.Tap("buttonTranslateOption2");
    ASSERT_TRUE(app.IsActive("translatePopup"));
    EXPECT_EQ(app.Text("textTranslateIn"), "right");
    EXPECT_EQ(app.Text("textTitlePopupTranslate"), "TRANSLATE");
    ASSERT_TRUE(AwaitOutput());
    EXPECT_EQ(app.Text("textTranslateOut"), "Bonjour le monde");
    ASSERT_EQ(service.Queries().size(), 1u);
    EXPECT_EQ(service.Queries()[0], (std::array<std::string, 3>{"auto", "fr", "right"}));

    app.App().Game().textTranslateInput = "Is it here?\nA  double  space";
    TranslatePopup::translatePopup->ProcessTranslate();
    app.AwaitReal([&] { return service.Queries().size() == 2; });
    EXPECT_EQ(service.Queries()[1][2], "Is it hereA double space");

    // Another language translates the same text again at once.
    app.Find("dropdownListLanguage").SetValue(17);
    app.AwaitReal([&] { return service.Queries().size() == 3; });
    EXPECT_EQ(service.Queries()[2][1], "de");
    EXPECT_EQ(app.App().Preferences().GetString("languageTranslateChooseName", ""), "German");

    app.PressBack();
    app.Frames(1);
    EXPECT_TRUE(app.IsActive("translatePopup"));
    app.Advance(0.25);
    EXPECT_FALSE(app.IsActive("translatePopup"));
    EXPECT_FALSE(app.App().Game().translatePopupShowStatus);
}

TEST_F(Translation, FailuresShowTheErrorText)
{
    const QString error =
        "The translation is not available right now. Check your connection and try again.";
    service.status = 500;
    app.Tap("buttonTranslateQuestion");
    ASSERT_TRUE(AwaitOutput());
    EXPECT_EQ(app.Text("textTranslateOut"), error);
    app.Advance(0.1);
    EXPECT_FALSE(app.IsActive("iconLoadingObject_TranslatePopup"));

    service.status = 200;
    service.body = "<html>busy</html>";
    TranslatePopup::translatePopup->OnLoadTranslatePopup();
    ASSERT_TRUE(AwaitOutput());
    EXPECT_EQ(app.Text("textTranslateOut"), error);

    // Offline: the error at once, and nothing is sent.
    const size_t sent = service.Queries().size();
    app.Device().reachable = false;
    TranslatePopup::translatePopup->OnLoadTranslatePopup();
    EXPECT_EQ(app.Text("textTranslateOut"), error);
    app.Advance(0.5);
    EXPECT_EQ(service.Queries().size(), sent);
}

TEST_F(Translation, TranslateModeOffIgnoresTheButtons)
{
    app.Tap("buttonTranslate");
    EXPECT_FALSE(TestScreen::testScreen->buttonTranslateStatus);
    EXPECT_FALSE(app.IsActive("buttonTranslateQuestion"));
    TestScreen::testScreen->buttonTranslateQuestion.Tap();
    EXPECT_FALSE(app.IsActive("translatePopup"));
}
