#include "TheoryPopup.h"

#include "language/LanguageController.h"
#include "platform/FrameLoop.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

TheoryPopup* TheoryPopup::theoryPopup = nullptr;

TheoryPopup::TheoryPopup(FrameLoop& loop)
    : SearchField(loop, &GameController::ProcessSearchTheory, listSearchResult, textSearchResults),
      routines(loop)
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
         [] { return GameController::gameController->theoryPopupShowStatus; },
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

void TheoryPopup::ButtonCloseTheoryPopup()
{
    GameController::gameController->ShowHideTheoryPopup();
    ButtonClearSearch();
}
