#pragma once

#include "Rebuild.h"
#include "platform/View.h"

#include <QString>
#include <functional>
#include <map>

enum class KeyCommand;

// All the navigator and the header know of one screen, declared once by the screen's owner in
// its creation step. The id is the object name of the screen's view among the skin's screens.
//
//     ScreenDeclaration screen;
//     screen.id = ScreenId::Topic;
//     screen.load = [this](Rebuild rebuild) { Load(rebuild); };
//     screen.keys = {{KeyCommand::Find, [this] { OpenSearch(); }}};
//     navigator.Declare(std::move(screen));
struct ScreenDeclaration
{
    // A screen that shows a question: its translate-mode flag, its translate buttons, and the
    // page that translate mode dims.
    struct TranslateTarget
    {
        std::function<bool()> isOn = {};
        std::function<void()> showButtons = {}, hideButtons = {};
        View background = {}, viewport = {};
    };
    // The header's buttons as the screen opens; share and settings are always there. The screen
    // may show or hide one later (the test shows the theory button of each question).
    struct HeaderButtons
    {
        bool back = true;
        // Whether the theory button shows; none: it is hidden.
        std::function<bool()> theory = {};
        // What the theory button opens; none: the current topic's notes.
        std::function<void()> openTheory = {};
        bool translate = false;
        // What translate mode acts on; required where the translate button shows.
        TranslateTarget translateTarget = {};
    };

    QString id = {};
    // Runs each time the screen is opened, told whether to build it again or show it as built.
    std::function<void(Rebuild)> load = {};
    HeaderButtons header = {};
    // The bottom of the learner's way: the app opens on it, and the back key quits there.
    bool home = false;
    // How the screen below is shown when the learner goes back from this one.
    Rebuild below = Rebuild::Yes;
    // Asked before going back from the screen; true keeps the learner there (the guard has asked
    // instead).
    std::function<bool()> leaveGuard = {};
    // How the screen takes new texts in place (the learner chose another language) when
    // rebuilding it would lose what the learner is doing; none: it is rebuilt.
    std::function<void()> relabel = {};
    // What a command key does while the screen is on top and no popup is open.
    std::map<KeyCommand, std::function<void()>> keys = {};
};
