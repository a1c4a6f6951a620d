/*
 * Checks that the screen navigator, the header and the confirm popup refuse to start while a
 * needed callback is unregistered, and that the navigator and the popup turn down registrations
 * they have no place for. The tests build these objects by hand on a bare FrameLoop and Services
 * and register callbacks that do nothing. ErrorOf turns what is thrown into text, so the
 * assertions look for the ids in the message and not for an exception type.
 */
#include "engagement/ConfirmPopup.h"
#include "platform/FrameLoop.h"
#include "platform/Services.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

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
        // Only exceptions derived from std::exception become text; anything else passes through
        // and fails the test.
        return error.what();
    }
    // An empty text fails each HasSubstr below, so a step that wrongly succeeds is caught by the
    // same matcher.
    return {};
}
} // namespace

// What is left unregistered when the app starts is named, all of it at once.
TEST(Registrations, MissingOnesAreAStartUpErrorThatNamesThem)
{
    FrameLoop loop;
    Services services;
    services.loop = &loop;
    UIScreenController navigator(services);
    navigator.OnCreate();
    const auto nothing = [] {};
    // topicScreen and viewFavoritesScreen are left out on purpose, as is the rate popup in the
    // next loop; those three gaps must all turn up in one message.
    for (const char* id : {UIScreenController::MainScreenId, UIScreenController::ExamScreenId,
                           UIScreenController::MixedScreenId, UIScreenController::TestScreenId,
                           UIScreenController::FavoritesScreenId})
        navigator.RegisterScreen(id, nothing, nothing);
    for (const auto rank :
         {UIScreenController::BackKeyPopup::Setting, UIScreenController::BackKeyPopup::Confirm,
          UIScreenController::BackKeyPopup::Theory, UIScreenController::BackKeyPopup::Translate,
          UIScreenController::BackKeyPopup::FavoritesFilter})
        navigator.RegisterBackKeyPopup(
            rank, [] { return false; }, nothing);
    EXPECT_THAT(ErrorOf([&] { navigator.OnStart(); }),
                AllOf(HasSubstr("the loader of \"topicScreen\""),
                      HasSubstr("the loader of \"viewFavoritesScreen\""),
                      HasSubstr("the back-key close of the rate popup"),
                      Not(HasSubstr("mainScreen")), Not(HasSubstr("browser"))));
    // The refusal has to come before any screen is put on the stack.
    EXPECT_TRUE(navigator.stack_ScreensShowing.isEmpty());

    Header header;
    EXPECT_THAT(
        ErrorOf([&] { header.OnStart(); }),
        AllOf(HasSubstr("the share action"), HasSubstr("the translate target of \"testScreen\"")));

    ConfirmPopup confirm;
    // ConfirmMaxFavorites has no yes action here either, yet must not be reported: not every
    // question needs one.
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
    UIScreenController navigator(services);
    navigator.OnCreate();
    const auto nothing = [] {};
    EXPECT_THAT(ErrorOf([&] { navigator.RegisterScreen("settingsScreen", nothing, nothing); }),
                HasSubstr("settingsScreen"));
    // This first registration stands outside ErrorOf, so the error expected next can only come
    // from the repetition.
    navigator.RegisterScreen(UIScreenController::TopicScreenId, nothing, nothing);
    EXPECT_THAT(ErrorOf([&] {
                    navigator.RegisterScreen(UIScreenController::TopicScreenId, nothing, nothing);
                }),
                HasSubstr("topicScreen"));
    // The navigator holds the browser's place itself.
    EXPECT_THAT(ErrorOf([&] {
                    navigator.RegisterBackKeyPopup(
                        UIScreenController::BackKeyPopup::Browser, [] { return false; }, nothing);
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
