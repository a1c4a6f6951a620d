/*
 * Reads and writes the properties, signals and children of QML items through small value handles.
 * A call takes one of two paths: with `row_` at 0 or above it goes to a row's record in ListRows,
 * otherwise to the item that Item() gives, which a deferred handle makes on first use. The short
 * getters and setters towards the end are names over Read, Write and Listen, so the rules for dead
 * handles and undeclared names are kept in those three. A dead handle reads as empty and drops
 * writes; writing a property that a live view lacks throws std::logic_error.
 */
#include "View.h"

#include "ListRows.h"
#include "SignalRelay.h"
#include "ViewContract.h"

#include <QColor>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <cstring>
#include <private/qquickitem_p.h>
#include <stdexcept>

namespace {
QQuickItem* AsItem(QObject* object)
{
    return qobject_cast<QQuickItem*>(object);
}

// Walks the visual children depth first and does not test `item` itself. With children A and B, a
// match inside A wins over B, even when B has the name too.
QObject* FindInTree(QQuickItem* item, const QString& name)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QObject* found = FindInTree(child, name))
            return found;
    }
    return nullptr;
}

// Keeps an item's attached controller; found among the item's children by its key.
class AttachmentHolder : public QObject
{
public:
    // The item is the QObject parent, so the holder and the controller in it are deleted with the
    // item. The key becomes the object name because FindAttachment looks the holder up by it.
    AttachmentHolder(QObject* item, const QString& key, std::unique_ptr<ViewAttachment> value)
        : QObject(item), value(std::move(value))
    {
        setObjectName(key);
    }
    std::unique_ptr<ViewAttachment> value;
};

void Fail(const QString& what)
{
    throw std::logic_error(what.toStdString());
}
} // namespace

View::View(QObject* item) : item_(item) {}

View View::Deferred(std::function<QObject*()> make)
{
    View view;
    // Copies of the handle share the function, but each copy keeps its own `make_` and runs it on
    // its own first use. `make` can therefore be called more than once and should give the same
    // item each time.
    view.make_ = std::make_shared<const std::function<QObject*()>>(std::move(make));
    return view;
}

QObject* View::Item() const
{
    if (make_) {
        // Empties `make_` before the call, so a use of this handle from inside `make` finds no
        // maker and does not start it again. The local copy keeps the function alive while it
        // runs.
        const auto make = std::move(make_);
        item_ = (*make)();
    }
    return item_.data();
}

// A row handle keeps the ListRows itself in `item_`, not an item on screen. Node 0 is the row's
// root view; the serial tells this row from another that later has the same index.
View::View(QObject* rows, int row, quint64 serial, int node)
    : item_(rows), row_(row), serial_(serial), node_(node)
{
}

ListRows* View::RowList() const
{
    if (row_ < 0 || !item_)
        return nullptr;
    // The cast needs no check because only the private constructor sets `row_`, and it is given a
    // ListRows. A row that is no longer live makes the handle read as null.
    auto* rows = static_cast<ListRows*>(item_.data());
    return rows->IsLive(row_, serial_) ? rows : nullptr;
}

View View::ListOfRow() const
{
    return View(item_ ? item_->parent() : nullptr);
}

bool View::IsNull() const
{
    // Asking this of a deferred handle makes its part, as Item() is called first. IsDeferred is
    // the question that makes nothing.
    return !Item() || (row_ >= 0 && !RowList());
}

QString View::Name() const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        return rows ? rows->Name(row_, node_) : QString();
    }
    return Item() ? Item()->objectName() : QString();
}

QVariant View::Read(const char* property) const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        return rows ? rows->Read(row_, node_, property) : QVariant();
    }
    return Item() ? Item()->property(property) : QVariant();
}

bool View::HasProperty(const char* property) const
{
    return Read(property).isValid();
}

void View::Write(const char* property, const QVariant& value)
{
    if (row_ >= 0) {
        // A write to a dropped row is ignored, but a live row that refuses the property is an
        // error in the caller or the skin, so it throws.
        ListRows* rows = RowList();
        if (rows && !rows->Write(row_, node_, property, value))
            Fail(QStringLiteral("view '%1' has no property '%2'")
                     .arg(Name(), QString::fromLatin1(property)));
        return;
    }
    if (!Item())
        return;
    // setProperty gives false for a name the item does not declare and also for a value it cannot
    // convert, so both end in this exception.
    if (!Item()->setProperty(property, value))
        throw std::logic_error(QStringLiteral("view '%1' has no property '%2'")
                                   .arg(Item()->objectName(), QString::fromLatin1(property))
                                   .toStdString());
}

void View::Listen(const char* signal, std::function<void()> callback)
{
    if (row_ >= 0) {
        // Compares the characters, since equal names may have different addresses. The check comes
        // before the row is looked up, so asking a dropped row for another signal throws as well.
        if (std::strcmp(signal, ViewContract::TappedSignal) != 0)
            Fail(QStringLiteral("view '%1' of a list row reports taps only").arg(Name()));
        if (ListRows* rows = RowList())
            rows->Listen(row_, node_, std::move(callback));
        return;
    }
    if (!Item())
        return;
    const QMetaObject* meta = Item()->metaObject();
    // The name must be a normalized signature with its parentheses, as "tapped()"; a bare "tapped"
    // is not found.
    const int index = meta->indexOfSignal(signal);
    if (index < 0)
        throw std::logic_error(QStringLiteral("view '%1' has no signal '%2'")
                                   .arg(Item()->objectName(), QString::fromLatin1(signal))
                                   .toStdString());
    auto* relay = new SignalRelay(Item(), std::move(callback));
    const int slot = relay->metaObject()->indexOfSlot("Fire()");
    // The signal is known only by name at run time, so both ends are connected as QMetaMethods,
    // with the relay's Fire() slot standing between the signal and the callback.
    QObject::connect(Item(), meta->method(index), relay, relay->metaObject()->method(slot));
}

void View::SetActive(bool active)
{
    Write(ViewContract::Visible, active);
}

bool View::IsActive() const
{
    // Shown in itself, whatever its parents: a row of a hidden screen keeps its own state.
    if (row_ >= 0)
        return Read(ViewContract::Visible).toBool();
    // The `visible` property of an item reads false under a hidden parent, so its own flag has to
    // come from Qt's private item data.
    if (QQuickItem* item = AsItem(Item()))
        return QQuickItemPrivate::get(item)->explicitVisible;
    return Read(ViewContract::Visible).toBool();
}

bool View::IsShownOnScreen() const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        // A row's record knows nothing of the list's parents, so the list is asked as well. For an
        // item, the `visible` property already takes its parents into account.
        return rows && rows->IsShown(row_, node_) && ListOfRow().IsShownOnScreen();
    }
    return Read(ViewContract::Visible).toBool();
}

void View::OnBecameVisible(std::function<void()> callback)
{
    QObject* item = Item();
    // The signal comes on hiding too, so the property is read again and the callback runs on
    // showing alone. A row handle throws here, as Listen takes only taps for rows.
    Listen(ViewContract::VisibleSignal, [item, callback = std::move(callback)] {
        if (item->property(ViewContract::Visible).toBool())
            callback();
    });
}

int View::ChildCount() const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        return rows ? rows->ChildCount(row_, node_) : 0;
    }
    if (ListRows* rows = ListRows::Of(Item()))
        return int(rows->LeadingItems()->childItems().size()) + rows->Count();
    QQuickItem* item = AsItem(Item());
    return item ? int(item->childItems().size()) : 0;
}

View View::Child(int index) const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        const int node = rows ? rows->Child(row_, node_, index) : -1;
        return node < 0 ? View() : View(item_, row_, serial_, node);
    }
    QQuickItem* item = AsItem(Item());
    if (ListRows* rows = ListRows::Of(Item())) {
        item = rows->LeadingItems();
        // Leading items come first in the numbering. With 2 of them, index 3 is row 1, while index
        // 1 gives -1 and falls through to the leading items below.
        const int row = index - int(item->childItems().size());
        if (row >= 0)
            return row < rows->Count() ? View(rows, row, rows->Serial(row), 0) : View();
    }
    if (!item || index < 0 || index >= item->childItems().size())
        return View();
    return View(item->childItems().at(index));
}

View View::Parent() const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        if (!rows)
            return View();
        // A negative node means this view is the row's root, whose parent is the list itself.
        const int node = rows->Parent(row_, node_);
        return node < 0 ? ListOfRow() : View(item_, row_, serial_, node);
    }
    QQuickItem* item = AsItem(Item());
    return View(item ? item->parentItem() : nullptr);
}

View View::FindChild(const QString& name) const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        const int node = rows ? rows->Find(row_, node_, name) : -1;
        return node < 0 ? View() : View(item_, row_, serial_, node);
    }
    QQuickItem* item = AsItem(Item());
    return View(item ? FindInTree(item, name) : nullptr);
}

View View::Instantiate(const View& parent) const
{
    auto* component = qvariant_cast<QQmlComponent*>(Read(ViewContract::Component));
    if (ListRows* rows = ListRows::Of(parent.Item())) {
        // A list gets a record, not an item; the new row's serial goes into the handle so that it
        // stops matching once the row is gone.
        const int row = rows->Append(component, qmlContext(Item()));
        return View(rows, row, rows->Serial(row), 0);
    }
    QQuickItem* parentItem = AsItem(parent.Item());
    if (!component || !parentItem)
        throw std::logic_error(
            QStringLiteral("cannot instantiate template '%1'").arg(Name()).toStdString());
    // Creation is split in two so that the parent is set before completeCreate, and bindings and
    // onCompleted handlers already find it. The template's own context lets the new item see the
    // names in scope where the template was declared.
    QObject* object = component->beginCreate(qmlContext(Item()));
    QQuickItem* item = AsItem(object);
    if (!item) {
        delete object;
        throw std::logic_error(QStringLiteral("template '%1' made no item: %2")
                                   .arg(Name(), component->errorString())
                                   .toStdString());
    }
    // Keeps the QML engine's garbage collector from deleting the item. After that, setParent ties
    // its lifetime to the parent and setParentItem places it in the visual tree; both are needed.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parentItem);
    item->setParentItem(parentItem);
    component->completeCreate();
    return View(item);
}

View View::ListItem(int index) const
{
    // The list is its own template here. With 2 children and index 4, three are added; existing
    // children are left as they are, and a negative index adds none and gives a null view.
    while (ChildCount() <= index)
        Instantiate(*this);
    return Child(index);
}

void View::HideItemsFrom(int index) const
{
    ListRows* rows = ListRows::Of(Item());
    // Without rows, all children count as leading and are only hidden. For a list with 2 leading
    // items, index 3 hides none of them and passes 1 to Truncate, which keeps the first row.
    const int leading = rows ? int(rows->LeadingItems()->childItems().size()) : ChildCount();
    for (int i = index; i < leading; ++i)
        Child(i).SetActive(false);
    if (rows)
        rows->Truncate(index - leading);
}

ViewAttachment* View::FindAttachment(const QString& key) const
{
    if (row_ >= 0) {
        ListRows* rows = RowList();
        return rows ? rows->FindAttachment(row_, node_, key) : nullptr;
    }
    // Looks at direct children only, or the controller of a nested item could be returned for this
    // one. The cast below relies on no other child having a name in the "controller:" form that
    // Attached builds.
    auto* holder = Item() ? Item()->findChild<QObject*>(key, Qt::FindDirectChildrenOnly) : nullptr;
    return holder ? static_cast<AttachmentHolder*>(holder)->value.get() : nullptr;
}

void View::Attach(const QString& key, std::unique_ptr<ViewAttachment> attachment) const
{
    // Attached has ruled out a null view before it comes here. It builds the controller before
    // storing it, so the constructor of T must not ask the same view for Attached<T>().
    if (row_ >= 0)
        RowList()->Attach(row_, node_, key, std::move(attachment));
    else
        new AttachmentHolder(Item(), key, std::move(attachment));
}

void View::TypeText(const QString& text)
{
    if (row_ >= 0)
        Fail(QStringLiteral("view '%1' of a list row takes no typing").arg(Name()));
    // The text is written before the signal is raised, so listeners read the new text. The view
    // must be a live one that declares the edited signal.
    Write(ViewContract::Text, text);
    const QMetaObject* meta = Item()->metaObject();
    meta->method(meta->indexOfSignal(ViewContract::EditedSignal)).invoke(Item());
}

void View::DestroyChildren()
{
    if (ListRows* rows = ListRows::Of(Item())) {
        rows->Truncate(0);
        return;
    }
    // Ends because Destroy takes the child out of the visual tree at once; deletion alone comes
    // later and would leave the count unchanged.
    while (ChildCount() > 0)
        Child(0).Destroy();
}

void View::Destroy()
{
    if (row_ >= 0)
        Fail(QStringLiteral("row view '%1' cannot be destroyed alone").arg(Name()));
    if (QQuickItem* item = AsItem(Item())) {
        item->setParentItem(nullptr);
        item->setVisible(false);
        // Deletion waits for the event loop, so an item can be destroyed from a handler of its own
        // signal. Other handles on it turn null only when it is really deleted; this one is
        // cleared below.
        item->deleteLater();
    }
    item_.clear();
    make_.reset();
}

float View::X() const
{
    return Read(ViewContract::X).toFloat();
}
float View::Y() const
{
    return Read(ViewContract::Y).toFloat();
}
void View::SetX(float x)
{
    Write(ViewContract::X, double(x));
}
void View::SetY(float y)
{
    Write(ViewContract::Y, double(y));
}
float View::Width() const
{
    return Read(ViewContract::Width).toFloat();
}
float View::Height() const
{
    return Read(ViewContract::Height).toFloat();
}
void View::SetWidth(float width)
{
    Write(ViewContract::Width, double(width));
}
void View::SetHeight(float height)
{
    Write(ViewContract::Height, double(height));
}
float View::Rotation() const
{
    return Read(ViewContract::Rotation).toFloat();
}
void View::SetRotation(float degrees)
{
    Write(ViewContract::Rotation, double(degrees));
}

QString View::Text() const
{
    return Read(ViewContract::Text).toString();
}
void View::SetText(const QString& text)
{
    Write(ViewContract::Text, text);
}
void View::SetBold(bool bold)
{
    Write(ViewContract::Bold, bold);
}
void View::SetRichText(bool rich)
{
    Write(ViewContract::RichText, rich);
}

Rgba View::Color() const
{
    // Takes the four channels only. A role that the view follows is not read back.
    const QColor c = Read(ViewContract::Color).value<QColor>();
    return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())};
}

void View::SetColor(const Rgba& color)
{
    // A role is written after the colour, so a list row's record gives it to an item last; a
    // plain colour drops the role first, or the role would take the colour back.
    const QColor value = QColor::fromRgbF(color.r, color.g, color.b, color.a);
    // Views without the role property would make Write throw, so for them the role is skipped and
    // only the colour is set.
    const bool hasRole = HasProperty(ViewContract::ColorRole);
    if (hasRole && !color.role)
        Write(ViewContract::ColorRole, QString());
    Write(ViewContract::Color, value);
    if (hasRole && color.role)
        Write(ViewContract::ColorRole, QString::fromLatin1(color.role));
}

QString View::Picture() const
{
    return Read(ViewContract::Picture).toString();
}
void View::SetPicture(const QString& picture)
{
    Write(ViewContract::Picture, picture);
}
float View::FillAmount() const
{
    return Read(ViewContract::FillAmount).toFloat();
}
void View::SetFillAmount(float amount)
{
    Write(ViewContract::FillAmount, double(amount));
}
void View::SetImageEnabled(bool enabled)
{
    Write(ViewContract::ImageEnabled, enabled);
}
bool View::IsImageEnabled() const
{
    return Read(ViewContract::ImageEnabled).toBool();
}

void View::SetInteractable(bool interactable)
{
    Write(ViewContract::Interactable, interactable);
}
bool View::IsInteractable() const
{
    return Read(ViewContract::Interactable).toBool();
}
void View::OnTap(std::function<void()> callback)
{
    Listen(ViewContract::TappedSignal, std::move(callback));
}

void View::Tap()
{
    // A view without the `interactable` property reads as false and is ignored here, so the
    // exception below is for an interactable view with no tapped signal. Passing IsNull also means
    // RowList() gives the rows.
    if (IsNull() || !IsInteractable())
        return;
    if (row_ >= 0) {
        RowList()->Tap(row_, node_);
        return;
    }
    const QMetaObject* meta = Item()->metaObject();
    const int index = meta->indexOfSignal(ViewContract::TappedSignal);
    if (index < 0)
        throw std::logic_error(
            QStringLiteral("view '%1' is not a button").arg(Name()).toStdString());
    meta->method(index).invoke(Item());
}

QString View::Label() const
{
    return Read(ViewContract::Label).toString();
}
void View::SetLabel(const QString& label)
{
    Write(ViewContract::Label, label);
}
bool View::IsChecked() const
{
    return Read(ViewContract::Checked).toBool();
}
void View::SetChecked(bool checked)
{
    Write(ViewContract::Checked, checked);
}
QString View::AccessibleDescription() const
{
    return Read(ViewContract::AccessibleDescription).toString();
}
void View::SetAccessibleDescription(const QString& description)
{
    Write(ViewContract::AccessibleDescription, description);
}

void View::OnEdited(std::function<void()> callback)
{
    Listen(ViewContract::EditedSignal, std::move(callback));
}

void View::OnFocusChanged(std::function<void()> callback)
{
    Listen(ViewContract::FocusSignal, std::move(callback));
}

bool View::HasFocus() const
{
    return Read(ViewContract::InputFocus).toBool();
}

void View::TakeFocus()
{
    if (row_ >= 0)
        Fail(QStringLiteral("view '%1' of a list row cannot take the focus").arg(Name()));
    if (Item())
        QMetaObject::invokeMethod(Item(), "forceActiveFocus");
}

void View::SetOptions(const QStringList& options)
{
    Write(ViewContract::Options, options);
}
QStringList View::Options() const
{
    return Read(ViewContract::Options).toStringList();
}
void View::SetPoints(const QList<float>& points)
{
    QVariantList values;
    // The points go over as a QVariantList of doubles, which QML reads as an array of numbers;
    // Points() narrows them to float again.
    for (float point : points)
        values.append(double(point));
    Write(ViewContract::Points, values);
}
QList<float> View::Points() const
{
    QList<float> points;
    for (const QVariant& value : Read(ViewContract::Points).toList())
        points.append(value.toFloat());
    return points;
}
void View::SetPointTexts(const QStringList& values, const QStringList& days)
{
    // The two lists run parallel to the points, entry by entry; their lengths are not compared
    // here.
    Write(ViewContract::ValueTexts, values);
    Write(ViewContract::DayTexts, days);
}
void View::SetScale(const QStringList& guideTexts, float goal, const QString& goalText)
{
    Write(ViewContract::ScaleTexts, guideTexts);
    Write(ViewContract::Goal, double(goal));
    Write(ViewContract::GoalText, goalText);
}
int View::Value() const
{
    return Read(ViewContract::Value).toInt();
}
void View::SetValue(int index)
{
    Write(ViewContract::Value, index);
}
void View::OnValueChanged(std::function<void()> callback)
{
    Listen(ViewContract::ValueSignal, std::move(callback));
}

void View::SetNormalizedPosition(float horizontal, float vertical)
{
    Write(ViewContract::NormalizedX, double(horizontal));
    Write(ViewContract::NormalizedY, double(vertical));
}

float View::NormalizedVertical() const
{
    return Read(ViewContract::NormalizedY).toFloat();
}

void View::OnScrolled(std::function<void()> callback)
{
    Listen(ViewContract::ScrolledSignal, std::move(callback));
}

void View::OnRefreshRequested(std::function<void()> callback)
{
    Listen(ViewContract::RefreshSignal, std::move(callback));
}

void View::KeepInView(const QList<View>& items)
{
    QVariantList objects;
    for (const View& item : items)
        objects.append(QVariant::fromValue(item.Item()));
    Write(ViewContract::KeptInView, objects);
}

float View::Opacity() const
{
    return Read(ViewContract::Opacity).toFloat();
}
void View::SetOpacity(float opacity)
{
    Write(ViewContract::Opacity, double(opacity));
}
