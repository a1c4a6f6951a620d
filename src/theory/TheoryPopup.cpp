#include "TheoryPopup.h"

#include "shell/GameController.h"

TheoryPopup* TheoryPopup::theoryPopup = nullptr;

TheoryPopup::TheoryPopup(FrameLoop& loop) : routines(loop) {}

std::vector<ViewWiring::Binding> TheoryPopup::ViewBindings()
{
    return {{"WrapTheoryContent", &WrapTheoryContent},
            {"backgroundTransfarent_TheoryPopup", &backgroundTransfarent},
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
    searchInputField.OnEdited([this] { InputTextToSearch(); });
    buttonSearch.OnTap([this] { ButtonClearSearch(); });
    buttonClose.OnTap([this] { ButtonCloseTheoryPopup(); });
}

void TheoryPopup::InputTextToSearch()
{
    GameController::gameController->ProcessSearchTheory(searchInputField.Text());
}

void TheoryPopup::ButtonClearSearch()
{
    if (searchInputField.Text().isEmpty())
        return;
    searchInputField.SetText(QStringLiteral(""));
    GameController::gameController->ProcessSearchTheory(QStringLiteral(""));
}

void TheoryPopup::ButtonCloseTheoryPopup()
{
    GameController::gameController->ShowHideTheoryPopup();
    ButtonClearSearch();
}
