#include "TheoryPopup.h"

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
    return {{"WrapTheoryContent", &WrapTheoryContent},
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
    UIScreenController::uIScreenController->DeclarePopup(
        {QStringLiteral("theory popup"),
         [] { return GameController::gameController->theoryPopupShowStatus; },
         [this] { ButtonCloseTheoryPopup(); },
         {{KeyCommand::Find, [this] { OpenSearch(); }}}});
}

void TheoryPopup::OnViewsCreated(const char* /*part*/)
{
    WireSearchField();
    buttonClose.OnTap([this] { ButtonCloseTheoryPopup(); });
}

void TheoryPopup::ButtonCloseTheoryPopup()
{
    GameController::gameController->ShowHideTheoryPopup();
    ButtonClearSearch();
}
