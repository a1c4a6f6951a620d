/*
 * Serves as the model behind a QML list whose rows code builds and changes view by view, whether
 * or not a delegate shows them. Append takes the row's shape from its component: one prototype
 * item and its views numbered depth first, and those numbers name a view in later calls. What is
 * written to a row goes into its record and, when a delegate shows the row, into that item as
 * well. BindRow gives a delegate its content and replays the record on it. bindings_ finds a
 * binding by delegate, live_ by row, and both must drop it when it goes.
 */
#include "ListRows.h"

#include "DebugLog.h"
#include "SignalRelay.h"
#include "ViewContract.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <cstring>

namespace {
// The views of one row in a fixed order: a depth-first walk of the items a shape's component
// makes. A Loader's content comes and goes, so the walk stops at it.
template <typename Visit>
void Walk(QQuickItem* item, int parent, int& count, const Visit& visit)
{
    // The number is taken before the children are visited: a root with children A and B, where A
    // has one child, gives root 0, A 1, A's child 2 and B 3.
    const int index = count++;
    visit(item, parent, index);
    if (item->inherits("QQuickLoader"))
        return;
    for (QQuickItem* child : item->childItems())
        Walk(child, index, count, visit);
}
} // namespace

// What the rows made from one component share. The prototype is never shown; it supplies the
// default value of each property and the tree that the node numbers refer to.
struct ListRows::Shape
{
    struct Node
    {
        QQuickItem* item;
        int parent;
        std::vector<int> children;
        QString name;
        int end = 0; // one past the last node of its subtree
    };
    QQmlComponent* component = nullptr;
    QQmlContext* context = nullptr;
    std::unique_ptr<QQuickItem> prototype;
    std::vector<Node> nodes;
    // Whether a node has a property, by node and ViewContract name.
    mutable QHash<QPair<int, const void*>, bool> hasProperty;
};

// The record of one row, which outlives the delegates that show it. Property names are kept as
// bare pointers, so they must be strings that live at least as long as the row.
struct ListRows::Row
{
    struct Value
    {
        int node;
        const char* property;
        QVariant value;
    };
    struct Listener
    {
        int node;
        std::function<void()> callback;
    };
    int shape = 0;
    quint64 serial = 0;
    std::vector<Value> values;
    std::vector<Listener> listeners;
    struct Attachment
    {
        int node;
        QString key;
        std::unique_ptr<ViewAttachment> value;
    };
    std::vector<Attachment> attachments;
};

// The item the list's delegate made for a row, bound to whichever row it shows now: it takes the
// row's record, gives back what an earlier row wrote and this one did not, and reports its taps.
class ListRowBinding : public QObject
{
public:
    // The content is the QObject parent, so the binding is deleted along with it. The items must
    // be in Walk's order, since a node number is used directly as an index into them.
    ListRowBinding(ListRows* rows, QQuickItem* slot, QQuickItem* content, int shape,
                   std::vector<QQuickItem*> items)
        : QObject(content), rows_(rows), slot_(slot), slotKey_(slot), shape_(shape),
          items_(std::move(items)), connected_(items_.size(), false)
    {
    }
    ~ListRowBinding() override
    {
        if (rows_)
            rows_->Forget(this);
    }

    void Apply(const ListRows::Row& row, const ListRows::Shape& shape)
    {
        // A delegate is reused for other rows. If the earlier row wrote text and colour to node 2
        // and this one wrote only text, the colour goes back to the prototype's value here and the
        // text is set below.
        for (const auto& applied : applied_) {
            const auto& [node, property] = applied;
            const bool kept = std::any_of(row.values.begin(), row.values.end(), [&](const auto& v) {
                return v.node == applied.first && std::strcmp(v.property, applied.second) == 0;
            });
            if (!kept)
                Set(node, property, shape.nodes[node].item->property(property));
        }
        applied_.clear();
        for (const ListRows::Row::Value& value : row.values) {
            Set(value.node, value.property, value.value);
            applied_.emplace_back(value.node, value.property);
        }
        for (const ListRows::Row::Listener& listener : row.listeners)
            Connect(listener.node);
    }

    // A write into the row this item shows.
    void Write(int node, const char* property, const QVariant& value, bool added)
    {
        Set(node, property, value);
        if (added)
            applied_.emplace_back(node, property);
    }

    void Connect(int node)
    {
        // One connection per node is enough for the life of the content: the relay reads row_ when
        // the tap comes, so it follows the delegate from row to row.
        if (connected_[node])
            return;
        QQuickItem* item = items_[node];
        const int index = item->metaObject()->indexOfSignal(ViewContract::TappedSignal);
        if (index < 0)
            return;
        connected_[node] = true;
        auto* relay = new SignalRelay(item, [this, node] {
            // A row of -1 means that the row shown was removed, and such taps are dropped.
            if (rows_ && row_ >= 0)
                rows_->Tap(row_, node);
        });
        QObject::connect(item, item->metaObject()->method(index), relay,
                         relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()")));
    }

    QQuickItem* Content() const { return items_.front(); }

    void MarkLast(bool last)
    {
        if (hasLastRow_)
            Content()->setProperty(ViewContract::LastRow, last);
    }

    // Cleared when the rows go or this content is replaced, which keeps the destructor from
    // calling back.
    QPointer<ListRows> rows_;
    QPointer<QQuickItem> slot_;
    // The delegate as the rows know it, still valid as a key while the delegate goes.
    QQuickItem* slotKey_;
    int shape_;
    int row_ = -1;

private:
    void Set(int node, const char* property, const QVariant& value)
    {
        items_[node]->setProperty(property, value);
        // A hidden row takes no room in the list.
        if (node == 0 && slot_ && std::strcmp(property, ViewContract::Visible) == 0)
            slot_->setProperty(ViewContract::RowShown, value);
    }

    std::vector<QQuickItem*> items_;
    // Must stay declared after items_, because members are built in declaration order and this one
    // reads the first item.
    bool hasLastRow_ = items_.front()->metaObject()->indexOfProperty(ViewContract::LastRow) >= 0;
    std::vector<bool> connected_;
    // What the current row has written to the items, so that the next Apply knows what to give
    // back.
    std::vector<std::pair<int, const char*>> applied_;
};

ListRows::ListRows(QQuickItem* list) : QAbstractListModel(list), list_(list) {}

ListRows::~ListRows()
{
    // The delegates may outlive the rows by a moment; they no longer report here.
    for (ListRowBinding* binding : std::as_const(bindings_))
        binding->rows_.clear();
}

// Finds the rows of a list, making them on first use and storing them in the list's own property.
// Gives null when the object is no item or has no such property.
ListRows* ListRows::Of(QObject* item)
{
    auto* list = qobject_cast<QQuickItem*>(item);
    if (!list)
        return nullptr;
    const QVariant value = list->property(ViewContract::RowModel);
    if (!value.isValid())
        return nullptr;
    if (auto* rows = qobject_cast<ListRows*>(value.value<QObject*>()))
        return rows;
    auto* rows = new ListRows(list);
    list->setProperty(ViewContract::RowModel, QVariant::fromValue<QObject*>(rows));
    return rows;
}

QQuickItem* ListRows::LeadingItems() const
{
    return list_->property(ViewContract::LeadingItems).value<QQuickItem*>();
}

int ListRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ListRows::data(const QModelIndex& index, int role) const
{
    // Rows have no roles: their delegates bind through BindRow.
    (void)index;
    (void)role;
    return {};
}

void ListRows::BindRow(QQuickItem* slot, int row)
{
    if (!slot || row < 0 || row >= Count())
        return;
    ListRowBinding* binding = bindings_.value(slot);
    // Content of another shape cannot be reused, as its node numbers mean different views. The
    // binding is forgotten first and cut off from the rows, so its deferred deletion changes
    // nothing here.
    if (binding && binding->shape_ != rows_[row]->shape) {
        QQuickItem* content = binding->Content();
        Forget(binding);
        binding->rows_.clear();
        content->setParentItem(nullptr);
        content->deleteLater();
        binding = nullptr;
    }
    if (!binding)
        binding = MakeContent(slot, rows_[row]->shape);
    // The delegate may come from another row. That row's entry is removed only if it still names
    // this binding, because another delegate may have taken the row over already.
    if (binding->row_ >= 0 && live_.value(binding->row_) == binding)
        live_.remove(binding->row_);
    binding->row_ = row;
    live_.insert(row, binding);
    binding->Apply(*rows_[row], ShapeOf(row));
    MarkLast(row);
}

void ListRows::MarkLast(int row) const
{
    if (ListRowBinding* binding = live_.value(row))
        binding->MarkLast(row == Count() - 1);
}

ListRowBinding* ListRows::MakeContent(QQuickItem* slot, int shapeIndex)
{
    // Made here rather than by the delegate: a row's component may be bound to the file that
    // declares it, and only its own context may make it.
    const Shape& shape = *shapes_[shapeIndex];
    QQuickItem* content = Create(shape.component, shape.context, slot);
    std::vector<QQuickItem*> items;
    int count = 0;
    Walk(content, -1, count, [&](QQuickItem* item, int, int) { items.push_back(item); });
    // A component that builds different trees from one time to the next would make node numbers
    // point at the wrong view or past the end.
    if (items.size() != shape.nodes.size())
        throw std::logic_error(QStringLiteral("a row of '%1' does not have its shape's views")
                                   .arg(list_->objectName())
                                   .toStdString());
    auto* binding = new ListRowBinding(this, slot, content, shapeIndex, std::move(items));
    bindings_.insert(slot, binding);
    slot->setProperty(ViewContract::RowContent, QVariant::fromValue(content));
    return binding;
}

// Makes an item in two steps so that its parent is set before completeCreate() finishes the
// bindings and runs the completion handlers. Throws when the component is null, fails, or makes
// something other than an item.
QQuickItem* ListRows::Create(QQmlComponent* component, QQmlContext* context, QQuickItem* parent)
{
    QObject* object = component ? component->beginCreate(context) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        throw std::logic_error(
            QStringLiteral("list '%1' has no item shape for its rows: %2")
                .arg(list_->objectName(), component ? component->errorString() : QString())
                .toStdString());
    }
    // An item returned to C++ without a parent could otherwise be collected by the QML engine, and
    // the prototype has none.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (parent) {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    component->completeCreate();
    return item;
}

int ListRows::Append(QQmlComponent* component, QQmlContext* context)
{
    auto row = std::make_unique<Row>();
    // Done before the insertion is announced: it may throw, and then the model is unchanged.
    row->shape = ShapeFor(component, context);
    row->serial = nextSerial_++;
    const int index = Count();
    beginInsertRows(QModelIndex(), index, index);
    rows_.push_back(std::move(row));
    endInsertRows();
    // The row before the new one has stopped being the last; the new row gets its own mark in
    // BindRow.
    MarkLast(index - 1);
    return index;
}

// Keeps the first rows and drops the rest: with 5 rows, a count of 2 removes rows 2 to 4 and marks
// row 1 as last. A negative count empties the list, and one at or above the size does nothing.
void ListRows::Truncate(int count)
{
    count = std::max(0, count);
    if (count >= Count())
        return;
    beginRemoveRows(QModelIndex(), count, Count() - 1);
    std::vector<std::unique_ptr<Row>> dropped;
    for (int i = count; i < Count(); ++i) {
        dropped.push_back(std::move(rows_[i]));
        // The delegate may still exist for a while, so it is detached from the row number, which a
        // later Append can give to a new row.
        if (ListRowBinding* binding = live_.take(i))
            binding->row_ = -1;
    }
    rows_.resize(count);
    endRemoveRows();
    MarkLast(count - 1);
    Retire(std::move(dropped));
}

// Holds dropped rows until the event loop runs the queued call, so a callback that removes its own
// row does not lose the row's attachments under it. One queued call clears whatever has gathered
// by then.
void ListRows::Retire(std::vector<std::unique_ptr<Row>> rows)
{
    const bool scheduled = !retired_.empty();
    for (auto& row : rows)
        retired_.push_back(std::move(row));
    if (!scheduled)
        QMetaObject::invokeMethod(
            this, [this] { retired_.clear(); }, Qt::QueuedConnection);
}

quint64 ListRows::Serial(int row) const
{
    return rows_[row]->serial;
}

// An index alone cannot identify a row: after Truncate(2) and an Append, row 2 exists again but
// has a new serial, so a holder of the old one learns that its row is gone.
bool ListRows::IsLive(int row, quint64 serial) const
{
    return row >= 0 && row < Count() && rows_[row]->serial == serial;
}

int ListRows::ChildCount(int row, int node) const
{
    return int(ShapeOf(row).nodes[node].children.size());
}

int ListRows::Child(int row, int node, int index) const
{
    const std::vector<int>& children = ShapeOf(row).nodes[node].children;
    return index >= 0 && index < int(children.size()) ? children[index] : -1;
}

int ListRows::Parent(int row, int node) const
{
    return ShapeOf(row).nodes[node].parent;
}

int ListRows::Find(int row, int node, const QString& name) const
{
    // Nodes are numbered depth first, so a node's subtree is the run of nodes after it.
    const Shape& shape = ShapeOf(row);
    // Covers the node's descendants, not the node itself. In a tree numbered root 0, A 1, A's
    // child 2, B 3, the end of A is 3, so a search from A looks at node 2 only.
    for (int n = node + 1; n < shape.nodes[node].end; ++n) {
        if (shape.nodes[n].name == name)
            return n;
    }
    return -1;
}

QString ListRows::Name(int row, int node) const
{
    return ShapeOf(row).nodes[node].name;
}

// Answers from the record, then from the prototype, and never from the shown item. The result is
// therefore the same on and off screen, but changes QML makes in the item itself are not seen.
QVariant ListRows::Read(int row, int node, const char* property) const
{
    for (const Row::Value& value : rows_[row]->values) {
        if (value.node == node && std::strcmp(value.property, property) == 0)
            return value.value;
    }
    return ShapeOf(row).nodes[node].item->property(property);
}

bool ListRows::Write(int row, int node, const char* property, const QVariant& value)
{
    const Shape& shape = ShapeOf(row);
    // The cache is keyed by the address of the name, not its text; the same name at another
    // address is merely looked up once more.
    const QPair<int, const void*> key(node, property);
    auto known = shape.hasProperty.constFind(key);
    if (known == shape.hasProperty.constEnd())
        known = shape.hasProperty.insert(
            key, shape.nodes[node].item->metaObject()->indexOfProperty(property) >= 0);
    // Refused here because setProperty() would quietly create a dynamic property for an unknown
    // name.
    if (!*known)
        return false;
    std::vector<Row::Value>& values = rows_[row]->values;
    auto found = std::find_if(values.begin(), values.end(), [&](const Row::Value& v) {
        return v.node == node && std::strcmp(v.property, property) == 0;
    });
    // Tells the binding to note the property only the first time, so its list has one entry per
    // written property.
    const bool added = found == values.end();
    if (added)
        values.push_back({node, property, value});
    else
        found->value = value;
    if (ListRowBinding* binding = live_.value(row))
        binding->Write(node, property, value, added);
    return true;
}

void ListRows::FollowRoles(const std::function<QVariant(const QString& role)>& colourOf)
{
    for (int row = 0; row < Count(); ++row) {
        // Copied first: writing may add the colour to the record.
        const std::vector<Row::Value> values = rows_[row]->values;
        for (const Row::Value& value : values) {
            if (std::strcmp(value.property, ViewContract::ColorRole) != 0)
                continue;
            const QString role = value.value.toString();
            // An empty role leaves the colour as it was written.
            if (!role.isEmpty())
                Write(row, value.node, ViewContract::Color, colourOf(role));
        }
    }
}

// A view is shown only if it and its ancestors up to the row's root are visible; the climb ends at
// the root, whose parent is -1.
bool ListRows::IsShown(int row, int node) const
{
    for (int n = node; n >= 0; n = Parent(row, n)) {
        if (!Read(row, n, ViewContract::Visible).toBool())
            return false;
    }
    return true;
}

void ListRows::Listen(int row, int node, std::function<void()> callback)
{
    rows_[row]->listeners.push_back({node, std::move(callback)});
    if (ListRowBinding* binding = live_.value(row))
        binding->Connect(node);
}

void ListRows::Tap(int row, int node)
{
    // Copied first: a callback may rebuild the list, rows and all.
    std::vector<std::function<void()>> callbacks;
    for (const Row::Listener& listener : rows_[row]->listeners) {
        if (listener.node == node)
            callbacks.push_back(listener.callback);
    }
    for (const std::function<void()>& callback : callbacks) {
        try {
            // Each callback has its own try, so one that throws is logged and the others still
            // run.
            callback();
        } catch (const std::exception& error) {
            DebugLog::Write(QStringLiteral("Error: %1").arg(QString::fromUtf8(error.what())));
        }
    }
}

// Returns a pointer that the row keeps owning, or null. With two attachments under one node and
// key, the first attached is found.
ViewAttachment* ListRows::FindAttachment(int row, int node, const QString& key) const
{
    for (const Row::Attachment& attachment : rows_[row]->attachments) {
        if (attachment.node == node && attachment.key == key)
            return attachment.value.get();
    }
    return nullptr;
}

void ListRows::Attach(int row, int node, const QString& key,
                      std::unique_ptr<ViewAttachment> attachment)
{
    rows_[row]->attachments.push_back({node, key, std::move(attachment)});
}

// Builds the shape on the component's first use and returns its index. The component alone is the
// key, so later calls reuse the context given first.
int ListRows::ShapeFor(QQmlComponent* component, QQmlContext* context)
{
    if (const auto found = shapeOfComponent_.constFind(component);
        found != shapeOfComponent_.constEnd())
        return *found;
    QQuickItem* item = Create(component, context, nullptr);
    auto shape = std::make_unique<Shape>();
    shape->component = component;
    shape->context = context;
    int count = 0;
    Walk(item, -1, count, [&](QQuickItem* node, int parent, int index) {
        // Walk visits a parent before its children, so the parent's node is already there to
        // receive the index.
        shape->nodes.push_back({node, parent, {}, node->objectName()});
        if (parent >= 0)
            shape->nodes[parent].children.push_back(index);
    });
    // Runs backwards because a node's end is that of its last child, which has a higher number and
    // must be settled first. A leaf numbered 2 ends at 3, and so does a parent whose last child it
    // is.
    for (int n = int(shape->nodes.size()) - 1; n >= 0; --n) {
        Shape::Node& node = shape->nodes[n];
        node.end = node.children.empty() ? n + 1 : shape->nodes[node.children.back()].end;
    }
    shape->prototype.reset(item);
    shapes_.push_back(std::move(shape));
    const int index = int(shapes_.size()) - 1;
    shapeOfComponent_.insert(component, index);
    return index;
}

const ListRows::Shape& ListRows::ShapeOf(int row) const
{
    return *shapes_[rows_[row]->shape];
}

// Removes the binding from both maps, but only where they still name it, as a newer binding may
// hold the place. The lookup uses slotKey_ because slot_ may already be null while the delegate is
// being destroyed.
void ListRows::Forget(ListRowBinding* binding)
{
    if (binding->row_ >= 0 && live_.value(binding->row_) == binding)
        live_.remove(binding->row_);
    if (bindings_.value(binding->slotKey_) == binding)
        bindings_.remove(binding->slotKey_);
}
