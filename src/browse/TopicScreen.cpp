#include "TopicScreen.h"

#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

TopicScreen* TopicScreen::topicScreen = nullptr;

TopicScreen::TopicScreen(FrameLoop& loop)
    : SearchField(loop, &GameController::ProcessSearchTopic, listSearchResult, textSearchResults)
{
}

std::vector<ViewWiring::Binding> TopicScreen::ViewBindings()
{
    return {{"txtButtonMixedName", &txtButtonMixedName},
            {"txtButtonMixedInfo", &txtButtonMixedInfo},
            {"textSearchResults", &textSearchResults},
            {"listSearchResult", &listSearchResult},
            {"searchInputField", &searchInputField},
            {"iconButtonSearch", &iconButtonSearch},
            {"iconLoadingObject_TopicScreen", &iconLoadingObject},
            {"iconLoadingTransform_TopicScreen", &iconLoadingTransform},
            {"buttonSearch_TopicScreen", &buttonSearch},
            {"buttonMixed_TopicScreen", &buttonMixedEntry}};
}

void TopicScreen::OnCreate()
{
    UIScreenController::PushWhenVisible(GameController::gameController->topicScreen,
                                        UIScreenController::TopicScreenId);
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    navigator.RegisterScreen(
        UIScreenController::TopicScreenId, [this] { OnLoadTopicScreen(); },
        [this] { OnLoadedTopicScreen(); });
    navigator.AddShowHook(UIScreenController::MainScreenId, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("clear a search"), [this] { ButtonClearSearch(); });
    navigator.RegisterKey(UIScreenController::TopicScreenId, KeyCommand::Find,
                          [this] { OpenSearch(); });
}

void TopicScreen::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled(
        {{&searchInputField, "searchTopicsPlaceholder", Label::ControlName},
         {&buttonSearch, "clearSearch", Label::ControlName}});
    WireSearchField();
    buttonMixedEntry.OnTap([this] { ButtonMixed(); });
}

void TopicScreen::OnLoadTopicScreen()
{
    GameController& game = *GameController::gameController;
    game.LoadListTopicItem();
    game.HidePopupLoading();
    LoadTopicScreen();
    game.ListScrollView_TopicScreen.SetNormalizedPosition(0, 1);
}

void TopicScreen::OnLoadedTopicScreen()
{
    LoadTopicScreen();
}

void TopicScreen::LoadTopicScreen()
{
    Header::header->HideAllButtonHeader();
    Header::header->buttonBack.SetActive(true);
    iconLoadingObject.SetActive(false);
    GameController& game = *GameController::gameController;
    LanguageController::languageController->txtName_Header.SetText(game.tempLevelName);
    ShowSearchSpan(searchLevels_);
    // Shown again after each test, rebuilt or not.
    if (game.ReadLearnerProgress())
        game.ShowTopicMastery();
}

void TopicScreen::ShowSearchSpan(int levels)
{
    // The title names one level; hits from others are said under it.
    searchLevels_ = levels;
    Header::header->txtSubtitle_Header.SetText(
        levels > 1 ? LanguageController::Text("searchSpansLevels").arg(levels)
                   : QStringLiteral(""));
}

void TopicScreen::ButtonMixed()
{
    GameController& game = *GameController::gameController;
    game.ConfirmChoice(game.tempLevelMixedID, game.mixedListLevelID,
                       DataService(game.Files(), DataService::ContentDatabase)
                           .CountMixedByLevelID(game.tempLevelMixedID),
                       0.001, &GameController::ConfirmButtonLevelMixed,
                       "DelayConfirmButtonLevelMixed");
}
