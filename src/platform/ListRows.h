#pragma once

#include "ViewAttachment.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlContext;
class QQuickItem;
class ListRowBinding;

// The rows of one list of the skin (UiList), as the logic fills them: a row is the record of
// what was written into its views, not an item. The list's ListView makes an item only for a row
// in view, from the row's shape (the component of the template that made it), and binds it here:
// the item takes the row's record, and its taps come back as the row's taps. A list of 10,000
// rows costs what its visible rows cost.
//
// The logic never sees this class: View hands out a handle on "view `node` of row `row`" that
// reads and writes the record, so a row controller works the same whether its row has an item
// or not. A row's views are numbered by a walk of its shape's prototype — one item made from the
// component, never shown — which also gives every view its value before the logic writes one.
//
//     View row = templateItemExam.Instantiate(wrapButtonExam); // appends a row
//     row.FindChild("txtButtonExamName").SetText("Exam 1");   // into the record (and its item)
class ListRows : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListRows(QQuickItem* list);
    ~ListRows() override;

    // The rows of a list item, made on first use; null when the item is not a list.
    static ListRows* Of(QObject* item);
    // The items declared inside the list, before its rows.
    QQuickItem* LeadingItems() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The list's delegate `slot` shows row `row`: it gets an item of the row's shape (made anew
    // when the shape differs from the one it shows) with the row's record. A hidden row's slot
    // collapses.
    Q_INVOKABLE void BindRow(QQuickItem* slot, int row);

    int Count() const { return int(rows_.size()); }
    // A new last row shaped by `component`, made in `context`. Returns its index.
    int Append(QQmlComponent* component, QQmlContext* context);
    // Drops the rows from `count` on; their controllers go once the current event is done.
    void Truncate(int count);

    // A handle keeps a row's serial beside its index, so a handle on a dropped row reads null.
    quint64 Serial(int row) const;
    bool IsLive(int row, quint64 serial) const;

    // The views of a row: node 0 is its root; a node's children in item order.
    int ChildCount(int row, int node) const;
    int Child(int row, int node, int index) const;
    int Parent(int row, int node) const;
    // The first view named `name` below `node`, depth first, or -1.
    int Find(int row, int node, const QString& name) const;
    QString Name(int row, int node) const;

    // A property as last written, else as the shape has it. Write returns false when the view
    // has no such property; `property` is one of ViewContract's names.
    QVariant Read(int row, int node, const char* property) const;
    bool Write(int row, int node, const char* property, const QVariant& value);
    // The theme changed: each view that keeps a colour by its role (ViewContract::ColorRole)
    // takes the role's colour, `colourOf(role)`.
    void FollowRoles(const std::function<QVariant(const QString& role)>& colourOf);
    // Shown in itself, and with every view above it in the row.
    bool IsShown(int row, int node) const;

    // Taps of a row's buttons: Listen keeps a callback, Tap runs them in order.
    void Listen(int row, int node, std::function<void()> callback);
    void Tap(int row, int node);

    // The controllers attached to a row's views live as long as the row.
    ViewAttachment* FindAttachment(int row, int node, const QString& key) const;
    void Attach(int row, int node, const QString& key, std::unique_ptr<ViewAttachment> attachment);

private:
    friend class ListRowBinding;
    struct Shape;
    struct Row;

    int ShapeFor(QQmlComponent* component, QQmlContext* context);
    QQuickItem* Create(QQmlComponent* component, QQmlContext* context, QQuickItem* parent);
    ListRowBinding* MakeContent(QQuickItem* slot, int shape);
    // Tells the item of row `row`, if it has one and wants to know, whether it is the last row.
    void MarkLast(int row) const;
    const Shape& ShapeOf(int row) const;
    int PropertyIndex(const Shape& shape, int node, const char* property) const;
    void Forget(ListRowBinding* binding);
    void Retire(std::vector<std::unique_ptr<Row>> rows);

    QQuickItem* list_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    QHash<QQmlComponent*, int> shapeOfComponent_;
    std::vector<std::unique_ptr<Row>> rows_;
    // Dropped rows wait here until the event that dropped them is done: a tap on a row may
    // rebuild its own list, and its controller must outlive its own callback.
    std::vector<std::unique_ptr<Row>> retired_;
    // The delegates' bindings by delegate, and by the row each shows.
    QHash<QQuickItem*, ListRowBinding*> bindings_;
    QHash<int, ListRowBinding*> live_;
    quint64 nextSerial_ = 1;
};
