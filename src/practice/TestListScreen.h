#pragma once

#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <QString>

class GameController;

// What the exam screen and the mixed screen do alike: shown with loading, the list is rebuilt
// while the loading popup still covers it and starts at the top; either way the header shows the
// screen's title.
class TestListScreen : public Controller
{
public:
    RoutineOwner routines;

protected:
    explicit TestListScreen(FrameLoop& loop) : routines(loop) {}
    // Moves scrollView to the top, runs loadList (which builds the list anew) and hides the
    // loading popup.
    static void RebuildList(void (GameController::*loadList)(), View scrollView);
    static void ShowTitle(const QString& title);
};
