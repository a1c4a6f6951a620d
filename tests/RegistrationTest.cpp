/*
 * Checks that wrong or incomplete registrations with the navigator, the header and the confirm
 * popup end in an exception whose message names the culprit. A navigator is given its loop and
 * skin root first, then OnCreate, then its declarations. Some mistakes are refused by the
 * registering call itself, while gaps between what is declared and what the skin holds come out in
 * OnStart.
 */
#include "engagement/ConfirmPopup.h"
#include "platform/FrameLoop.h"
#include "platform/Services.h"
#include "shell/Header.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

#include <QQuickItem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// The message of what `step` throws, empty when it throws nothing.
template <class Step>
std::string ErrorOf(Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    // An empty message contains no expected name, so a step that wrongly succeeds fails the
    // HasSubstr checks. Not(HasSubstr) alone would pass on it, so it is always paired with a
    // positive match.
    return {};
}

// The skin's screens as the navigator finds them: one item each, named by its id.
class SkinScreens
{
public:
    explicit SkinScreens(std::initializer_list<const char*> ids)
    {
        // The root is each item's parent and deletes it, so the bare new leaks nothing.
        for (const char* id : ids)
            (new QQuickItem(&root_))->setObjectName(QString::fromLatin1(id));
    }
    // The view points into this object, so the skin has to be declared before the navigator that
    // uses it and thus outlive it.
    View Root() { return View(&root_); }

private:
    QQuickItem root_;
};

ScreenDeclaration Screen(const QString& id, bool home = false)
{
    ScreenDeclaration screen;
    screen.id = id;
    screen.load = [](Rebuild) {};
    screen.home = home;
    return screen;
}

} // namespace

// What is left unregistered when the app starts is named, all of it at once.
TEST(Registrations, MissingOnesAreAStartUpErrorThatNamesThem)
{
    FrameLoop loop;
    Services services;
    services.loop = &loop;
    // Seven screens are in the skin and five get declared below, which leaves topicScreen and
    // viewFavoritesScreen to be reported.
    SkinScreens skin{ScreenId::Main, ScreenId::Topic,     ScreenId::Exam,         ScreenId::Mixed,
                     ScreenId::Test, ScreenId::Favorites, ScreenId::ViewFavorites};
    UIScreenController navigator(services);
    navigator.screens = skin.Root();
    navigator.OnCreate();
    const auto nothing = [] {};
    navigator.Declare(Screen(ScreenId::Main, true));
    for (const char* id : {ScreenId::Exam, ScreenId::Mixed, ScreenId::Test, ScreenId::Favorites})
        navigator.Declare(Screen(id));
    // A hook waits for a screen nobody declares.
    navigator.AddShowHook(ScreenId::Progress, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("count"), nothing);
    EXPECT_THAT(ErrorOf([&] { navigator.OnStart(); }),
                AllOf(HasSubstr("the declaration of \"topicScreen\""),
                      HasSubstr("the declaration of \"viewFavoritesScreen\""),
                      HasSubstr("\"progressScreen\""), Not(HasSubstr("mainScreen")),
                      Not(HasSubstr("examScreen"))));
    // The failed start must not leave a screen showing.
    EXPECT_TRUE(navigator.stack_ScreensShowing.isEmpty());

    Header header;
    EXPECT_THAT(ErrorOf([&] { header.OnStart(); }), HasSubstr("the share action"));

    ConfirmPopup confirm;
    // One question gets its yes action. Three others must be reported, but ConfirmMaxFavorites,
    // equally without one here, must not be.
    confirm.RegisterYes("ConfirmExitTest", nothing);
    EXPECT_THAT(ErrorOf([&] { confirm.OnStart(); }),
                AllOf(HasSubstr("ConfirmUpdate"), HasSubstr("ConfirmDeleteAllFavorites"),
                      HasSubstr("ConfirmSendEmailFeedback"), Not(HasSubstr("ConfirmExitTest")),
                      Not(HasSubstr("ConfirmMaxFavorites"))));
}

TEST(Registrations, UnknownOrDoubleOnesAreRefused)
{
    FrameLoop loop;
    Services services;
    services.loop = &loop;
    SkinScreens skin{ScreenId::Main, ScreenId::Test};
    UIScreenController navigator(services);
    navigator.screens = skin.Root();
    navigator.OnCreate();
    const auto nothing = [] {};
    navigator.Declare(Screen(ScreenId::Main, true));
    // Declare accepts an id the skin lacks; the mismatch is reported by OnStart.
    navigator.Declare(Screen(QStringLiteral("settingsScreen")));
    EXPECT_THAT(ErrorOf([&] { navigator.OnStart(); }),
                HasSubstr("a screen \"settingsScreen\" in the skin"));
    // The second declaration of an id is refused at once, without waiting for a start.
    EXPECT_THAT(ErrorOf([&] { navigator.Declare(Screen(ScreenId::Main)); }),
                HasSubstr("mainScreen"));
    // testScreen is in the skin and not yet declared, so the missing translate target is what gets
    // this one refused.
    ScreenDeclaration untranslatable = Screen(ScreenId::Test);
    untranslatable.header.translate = true;
    EXPECT_THAT(ErrorOf([&] { navigator.Declare(untranslatable); }),
                AllOf(HasSubstr("testScreen"), HasSubstr("translate target")));
    // The navigator holds the browser's place itself.
    EXPECT_THAT(ErrorOf([&] {
                    navigator.DeclarePopup(
                        {QStringLiteral("in-app browser"), [] { return false; }, nothing});
                }),
                HasSubstr("in-app browser"));

    ConfirmPopup confirm;
    EXPECT_THAT(ErrorOf([&] { confirm.RegisterYes("ConfirmNothing", nothing); }),
                HasSubstr("ConfirmNothing"));
    // A known question nobody answers cannot be asked, nor can an unknown one.
    EXPECT_THAT(ErrorOf([&] { confirm.Open("ConfirmUpdate"); }), HasSubstr("ConfirmUpdate"));
    EXPECT_THAT(ErrorOf([&] { confirm.Open("ConfirmNothing"); }), HasSubstr("ConfirmNothing"));
    // Neither refused Open may leave its question behind as the current one.
    EXPECT_TRUE(confirm.typeConfirmPopup.isEmpty());
}
