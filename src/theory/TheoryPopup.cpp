#include "TheoryPopup.h"

#include "shell/GameController.h"
#include "shell/UIScreenController.h"

TheoryPopup* TheoryPopup::theoryPopup = nullptr;

void TheoryPopup::ButtonCloseTheoryPopup()
{
    GameController::gameController->ShowHideTheoryPopup();
}
