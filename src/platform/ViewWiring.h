#pragma once

#include "View.h"

#include <QHash>
#include <QPointer>
#include <vector>

// Hands a controller its view fields by name. Every name must exist in the skin: a missing one is
// a start-up error that lists them all, never a silent null.
namespace ViewWiring {
struct Binding
{
    const char* name;
    View* field;
    // The part of the skin made when first needed that holds the view; none: the controller's
    // own part (Controller::Part), or the window's frame when it has none.
    const char* part = nullptr;
};
// The part of a view in the window's frame, for a controller whose own part is another.
inline constexpr const char* InFrame = "";

// The named views of a subtree, found in one walk: the first of a name in depth-first order, as
// View::FindChild finds it. A list row has no items of its own until it is in view, so an index
// of a row asks the row.
class Index
{
public:
    explicit Index(const View& root);
    View Find(const QString& name) const;

private:
    void Add(QObject* item);

    QHash<QString, QPointer<QObject>> byName_;
    View row_;
};

void Bind(const Index& index, const QString& controller, const std::vector<Binding>& bindings);
void Bind(const View& root, const QString& controller, const std::vector<Binding>& bindings);
} // namespace ViewWiring
