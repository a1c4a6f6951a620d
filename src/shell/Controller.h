#pragma once

#include "platform/ViewWiring.h"

#include <vector>

// What the app drives on every controller: it creates all of them in launch order, hands each
// its views by name, runs every creation step (OnCreate) in the same order, then every start
// step (OnStart). No start step relies on another having run.
//
// The screens and popups not on the first frame are parts of the skin made when first shown or
// first used. A controller whose views live in one names it (Part); its views are handed over
// when the part is made, and OnViewsCreated then wires them: the creation step only registers.
class Controller
{
public:
    virtual ~Controller() = default;
    virtual const char* Name() const = 0;
    virtual std::vector<ViewWiring::Binding> ViewBindings() { return {}; }
    // The part of the skin that holds this controller's views; none: the window's frame.
    virtual const char* Part() const { return nullptr; }
    virtual void OnCreate() {}
    virtual void OnStart() {}
    // Runs once each part that holds some of this controller's views is made, after they are
    // handed over.
    virtual void OnViewsCreated(const char* /*part*/) {}
};
