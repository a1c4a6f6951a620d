/*
 * Resolves view names to View fields through an index built in one depth-first walk. The walk
 * covers the descendants of the root, not the root itself; a root without a QQuickItem is kept and
 * asked for each name instead. Bind tries every field before it throws, so that the error can list
 * all the missing names.
 */
#include "ViewWiring.h"

#include <QQuickItem>
#include <QStringList>
#include <stdexcept>

namespace ViewWiring {

Index::Index(const View& root)
{
    if (auto* item = qobject_cast<QQuickItem*>(root.Object())) {
        for (QQuickItem* child : item->childItems())
            Add(child);
    } else {
        row_ = root;
    }
}

void Index::Add(QObject* object)
{
    auto* item = static_cast<QQuickItem*>(object);
    const QString name = item->objectName();
    // Of two items with the same name the one reached first stays; the later one is still walked
    // for its children.
    if (!name.isEmpty() && !byName_.contains(name))
        byName_.insert(name, item);
    for (QQuickItem* child : item->childItems())
        Add(child);
}

View Index::Find(const QString& name) const
{
    return row_ ? row_.FindChild(name) : View(byName_.value(name));
}

void Bind(const Index& index, const QString& controller, const std::vector<Binding>& bindings)
{
    QStringList missing;
    for (const Binding& binding : bindings) {
        *binding.field = index.Find(QString::fromLatin1(binding.name));
        if (binding.field->IsNull())
            missing << QString::fromLatin1(binding.name);
    }
    if (!missing.isEmpty())
        throw std::runtime_error(QStringLiteral("The skin lacks views that %1 needs: %2")
                                     .arg(controller, missing.join(QStringLiteral(", ")))
                                     .toStdString());
}

void Bind(const View& root, const QString& controller, const std::vector<Binding>& bindings)
{
    Bind(Index(root), controller, bindings);
}

} // namespace ViewWiring
