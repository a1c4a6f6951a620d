#include "ItemAccessibility.h"

#include "ViewContract.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qaccessiblequickitem_p.h>
#include <private/qquickitem_p.h>

namespace {
class ScreenAccessibleItem : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    // The whole rectangle through every scale and rotation above the item, where Qt Quick maps
    // only its corner. An item without a size takes its implicit size, then its parent's, as
    // Qt Quick's own reading does.
    QRect rect() const override
    {
        const QQuickItem* shown = item();
        const QQuickWindow* window = shown->window();
        if (!window || !shown->isVisible() || qFuzzyIsNull(shown->opacity()))
            return {};
        QSizeF size = shown->size();
        if (size.isEmpty())
            size = {shown->implicitWidth(), shown->implicitHeight()};
        if (size.isEmpty() && shown->parentItem())
            size = shown->parentItem()->size();
        const QRectF scene = shown->mapRectToScene(QRectF(QPointF(), size));
        return QRectF(window->mapToGlobal(scene.topLeft()), scene.size()).toRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (role() == QAccessible::StaticText && !item()->activeFocusOnTab())
            state.focusable = false;
        const QVariant interactable = item()->property(ViewContract::Interactable);
        if (interactable.isValid() && !interactable.toBool()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
};

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
    // Asked for each class of the object, most derived first; Qt Quick answers at QQuickItem.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ScreenAccessibleItem(item);
}
} // namespace

namespace ItemAccessibility {
void Install()
{
    // A factory installed later is asked first, so this one answers before Qt Quick's.
    QAccessible::installFactory(&CreateAccessible);
}
} // namespace ItemAccessibility
