#pragma once

#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <QString>

class GameController;

// What the exam screen and the mixed screen do alike: shown with loading, the list is rebuilt
// while the loading popup still covers it and starts at the top; either way the header shows
// only the back button and the screen's title.
class TestListScreen : public Controller
{
public:
    RoutineOwner routines;

protected:
    explicit TestListScreen(FrameLoop& loop) : routines(loop) {}
    // Runs loadList (which removes the rows and starts the build), hides the loading popup a
    // step later, and moves scrollView to the top.
    void RebuildList(void (GameController::*loadList)(), View scrollView);
    static void ShowHeader(const QString& title);
};
