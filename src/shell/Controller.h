#pragma once

#include "platform/ViewWiring.h"

#include <vector>

// What the app drives on every controller: it creates all of them in launch order, hands each
// its views by name, runs every creation step (OnCreate) in the same order, then every start
// step (OnStart). No start step relies on another having run.
class Controller
{
public:
    virtual ~Controller() = default;
    virtual const char* Name() const = 0;
    virtual std::vector<ViewWiring::Binding> ViewBindings() { return {}; }
    virtual void OnCreate() {}
    virtual void OnStart() {}
};
