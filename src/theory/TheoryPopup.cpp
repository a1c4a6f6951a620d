#include "TheoryPopup.h"

#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/SlidingPanel.h"
#include "shell/UIScreenController.h"

namespace {
// The panel waits off screen to the left and slides in.
constexpr float kPanelHidden = -900.0f;
} // namespace

TheoryPopup::TheoryPopup(GameController& game, FrameLoop& loop)
    : SearchField(loop, &GameController::ProcessSearchTheory, listSearchResult, textSearchResults),
      routines(loop), game_(game)
{
}

std::vector<ViewWiring::Binding> TheoryPopup::ViewBindings()
{
    return {{"txtTitle_TheoryPopup", &txtTitle},
            {"txtAction_InAppBrowser", &txtBrowserAction, ViewWiring::InFrame},
            {"WrapTheoryContent", &WrapTheoryContent},
            {"backgroundTransfarent_TheoryPopup", &dimmedBackground},
            {"textSearchResults_TheoryPopup", &textSearchResults},
            {"listSearchResult_TheoryPopup", &listSearchResult},
            {"searchInputField_TheoryPopup", &searchInputField},
            {"iconButtonSearch_TheoryPopup", &iconButtonSearch},
            {"iconLoadingTransform_TheoryPopup", &iconLoadingTransform},
            {"iconLoadingObject_TheoryPopup", &iconLoadingObject},
            {"buttonSearch_TheoryPopup", &buttonSearch},
            {"buttonClose_TheoryPopup", &buttonClose}};
}

void TheoryPopup::OnCreate()
{
    LanguageController::languageController->KeepFilled({{&txtBrowserAction, "startTopicTest"}});
    UIScreenController::uIScreenController->DeclarePopup(
        {QStringLiteral("theory popup"),
         [this] { return game_.theoryPopupShowStatus; },
         [this] { ButtonCloseTheoryPopup(); },
         {{KeyCommand::Find, [this] { OpenSearch(); }}}});
}

void TheoryPopup::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled(
        {{&txtTitle, "theory"},
         {&searchInputField, "searchTheoryPlaceholder", Label::ControlName},
         {&buttonSearch, "clearSearch", Label::ControlName},
         {&buttonClose, "close", Label::ControlName}});
    WireSearchField();
    buttonClose.OnTap([this] { ButtonCloseTheoryPopup(); });
}

void TheoryPopup::ShowOrHide()
{
    const SlidingPanel sliding{routines,
                               game_.theoryPopup,
                               WrapTheoryContent,
                               dimmedBackground,
                               true,
                               kPanelHidden,
                               &game_.theoryPopupShowStatus,
                               "DelayHideTheoryPopup"};
    if (!game_.theoryPopupShowStatus) {
        sliding.Show();
        iconLoadingObject.SetActive(false);
        if (!game_.loadedDataTheoryPopupStatus) {
            game_.ShowLoadingIcon(game_.loadingPopup, game_.iconLoadingTransform);
            game_.LoadListTheoryItem();
            game_.loadedDataTheoryPopupStatus = true;
            game_.HideLoadingIcon(game_.loadingPopup);
        }
        sliding.SlideIn();
        return;
    }
    sliding.SlideOut();
}

void TheoryPopup::ButtonCloseTheoryPopup()
{
    ShowOrHide();
    ButtonClearSearch();
}
