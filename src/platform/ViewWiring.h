#pragma once

#include "View.h"

#include <vector>

// Hands a controller its view fields by name. Every name must exist in the skin: a missing one is
// a start-up error that lists them all, never a silent null.
namespace ViewWiring {
struct Binding
{
    const char* name;
    View* field;
};
void Bind(const View& root, const QString& controller, const std::vector<Binding>& bindings);
} // namespace ViewWiring
