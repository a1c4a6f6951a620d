/*
 * Runs the topic screen of the chosen level, with its mixed-test entry and the search over topics.
 * The navigator calls Load, which rebuilds the rows only on request but refreshes the header and
 * the mastery each time. The search box is SearchField's; it is given ProcessSearchTopic to run,
 * which reports back through ShowSearchSpan how many levels the hits come from.
 */
#include "TopicScreen.h"

#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/ScreenId.h"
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
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    ScreenDeclaration topics;
    topics.id = ScreenId::Topic;
    topics.load = [this](Rebuild rebuild) { Load(rebuild); };
    topics.keys = {{KeyCommand::Find, [this] { OpenSearch(); }}};
    navigator.Declare(std::move(topics));
    // Showing the home screen clears the search, after that screen's own loader has run, so old
    // hits do not wait here for the next level.
    navigator.AddShowHook(ScreenId::Main, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("clear a search"), [this] { ButtonClearSearch(); });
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

void TopicScreen::Load(Rebuild rebuild)
{
    GameController& game = *GameController::gameController;
    // Without a rebuild the rows and the scroll position of the last visit stay. With one, the
    // rows are filled before the loading popup goes away, and the list is scrolled back at the
    // end.
    if (rebuild == Rebuild::Yes) {
        game.LoadListTopicItem();
        game.HidePopupLoading();
    }
    iconLoadingObject.SetActive(false);
    Header::header->txtName_Header.SetText(game.tempLevelName);
    // Other screens write to the same header, so the title and the subtitle are set on each load.
    // The remembered count brings back the subtitle of a search that is still shown.
    ShowSearchSpan(searchLevels_);
    // Shown again after each test, rebuilt or not.
    if (game.ReadLearnerProgress())
        game.ShowTopicMastery();
    if (rebuild == Rebuild::Yes)
        game.ListScrollView_TopicScreen.SetNormalizedPosition(0, 1);
}

void TopicScreen::ShowSearchSpan(int levels)
{
    // The title names one level; hits from others are said under it.
    searchLevels_ = levels;
    // With 0 or 1 levels the subtitle is emptied, which also removes the one of an earlier search.
    Header::header->txtSubtitle_Header.SetText(
        levels > 1 ? LanguageController::Text("searchSpansLevels").arg(levels)
                   : QStringLiteral(""));
}

void TopicScreen::ButtonMixed()
{
    GameController& game = *GameController::gameController;
    // The ID was stored by the tap on the level and is passed along with mixedListLevelID, the
    // same pairing that the level and topic rows use.
    game.ConfirmChoice(game.tempLevelMixedID, game.mixedListLevelID,
                       DataService(game.Files(), DataService::ContentDatabase)
                           .CountMixedByLevelID(game.tempLevelMixedID),
                       0.001, &GameController::ConfirmButtonLevelMixed,
                       "DelayConfirmButtonLevelMixed");
}
