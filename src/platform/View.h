#pragma once

#include "Rgba.h"
#include "ViewAttachment.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

class ListRows;

// A small value handle on one item of the skin. The logic never sees QML: it shows and hides
// views, fills their texts and pictures, reads and writes their geometry, makes list rows from
// templates and listens for taps, all through the facets below. A handle on a destroyed item
// reads as null and ignores writes.
//
// The facets read and write the properties that the skin's base components (Ui*.qml) declare;
// ViewContract.h names them and is the one place where the two sides meet.
//
// A list (UiList) holds rows, not items: its children are the items declared in it, then its
// rows, and a handle on a row or a view of a row reads and writes the row's record (ListRows),
// whether the row has an item on screen or not. Row controllers need not know the difference.
//
//     View title = root.FindChild("txtName_Header");
//     title.SetText("Practice");
//     View row = templateItemExam.Instantiate(wrapButtonExam);
//     row.FindChild("txtButtonExamName").SetText("Exam 1");
//     button.OnTap([this] { ButtonTestRandom(); });
class View
{
public:
    View() = default;
    explicit View(QObject* item);
    // A view in a part of the skin that is made when first needed: the handle runs `make` on its
    // first use, which makes the part and gives the item, so nothing done to it is lost.
    static View Deferred(std::function<QObject*()> make);

    bool IsNull() const;
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const View& other) const
    {
        return Item() == other.Item() && row_ == other.row_ && serial_ == other.serial_ &&
               node_ == other.node_;
    }
    QObject* Object() const { return Item(); }
    // Nothing has used this handle on a part not made yet; asking makes nothing.
    bool IsDeferred() const { return make_ != nullptr; }
    QString Name() const;

    // Shown or hidden. Showing a hidden view runs its became-visible callbacks before returning.
    // IsActive is the view's own flag; a shown view inside a hidden parent is still active.
    void SetActive(bool active);
    bool IsActive() const;
    // Shown and inside shown parents: what a person can see.
    bool IsShownOnScreen() const;
    void OnBecameVisible(std::function<void()> callback);

    // Children in order; FindChild searches the whole subtree, depth first.
    int ChildCount() const;
    View Child(int index) const;
    View Parent() const;
    View FindChild(const QString& name) const;
    // This view is a template (UiTemplate): make one of its items as the last child of parent;
    // on a list, a new last row of the template's shape.
    View Instantiate(const View& parent) const;
    // Child `index` of a list; a list (UiList) that holds fewer makes more rows of its own shape.
    View ListItem(int index) const;
    // Hides the children from `index` on; a list drops its rows from there.
    void HideItemsFrom(int index) const;
    // A list row cannot be destroyed alone; DestroyChildren empties a list of its rows.
    void Destroy();
    void DestroyChildren();

    // The controller of type T attached to this item, made as T(view) on first use; it lives as
    // long as the item.
    template <class T>
    T& Attached() const;

    // Geometry in canvas units.
    float X() const;
    float Y() const;
    void SetX(float x);
    void SetY(float y);
    float Width() const;
    float Height() const;
    void SetWidth(float width);
    void SetHeight(float height);
    float Rotation() const;
    void SetRotation(float degrees);

    // Label.
    QString Text() const;
    void SetText(const QString& text);
    void SetBold(bool bold);
    void SetRichText(bool rich);

    // Label and image tint.
    Rgba Color() const;
    void SetColor(const Rgba& color);

    // Image.
    QString Picture() const;
    void SetPicture(const QString& picture);
    float FillAmount() const;
    void SetFillAmount(float amount);
    void SetImageEnabled(bool enabled);
    bool IsImageEnabled() const;

    // Button.
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void OnTap(std::function<void()> callback);
    // What a finger on the button does; a button that is not interactable ignores it.
    void Tap();
    // The name of a button, field or label, read out by assistive technology: a button that shows
    // only a picture gives it as a tip under the pointer, a field as its placeholder; a label
    // is read by it in place of its text.
    QString Label() const;
    void SetLabel(const QString& label);
    // For a button read as one option of several: whether it is the chosen one, and what is
    // read after its name, as whether it is right.
    bool IsChecked() const;
    void SetChecked(bool checked);
    QString AccessibleDescription() const;
    void SetAccessibleDescription(const QString& description);

    // Input field.
    void OnEdited(std::function<void()> callback);
    void OnFocusChanged(std::function<void()> callback);
    bool HasFocus() const;
    // Gives the field the keyboard's focus, as a tap into it does.
    void TakeFocus();

    // Drop-down list.
    void SetOptions(const QStringList& options);
    QStringList Options() const;
    int Value() const;
    void SetValue(int index);
    void OnValueChanged(std::function<void()> callback);

    // Chart: one point per entry, each a share from 0 to 1, in order.
    void SetPoints(const QList<float>& points);
    QList<float> Points() const;
    // Chart: what each point reads ("80%") and the day it stands for, in the order of the points.
    void SetPointTexts(const QStringList& values, const QStringList& days);
    // Chart: the captions of its guide lines at 0, 50 and 100 %, and a goal line across it at
    // `goal` (a share) with its caption.
    void SetScale(const QStringList& guideTexts, float goal, const QString& goalText);

    // Scroll view; vertical 1 is the top, 0 the bottom.
    void SetNormalizedPosition(float horizontal, float vertical);
    float NormalizedVertical() const;
    void OnScrolled(std::function<void()> callback);
    // The list was pulled down to be reloaded.
    void OnRefreshRequested(std::function<void()> callback);
    // Scrolls as little as shows these items of the content (the first alone when they do not
    // fit together), and again when the view or its content changes size, until the learner
    // drags the view or other items are given; none lets them go.
    void KeepInView(const QList<View>& items);

    // Group opacity.
    float Opacity() const;
    void SetOpacity(float opacity);

    // Simulates typing: sets the field's text and raises its edit event.
    void TypeText(const QString& text);

private:
    View(QObject* rows, int row, quint64 serial, int node);

    ViewAttachment* FindAttachment(const QString& key) const;
    void Attach(const QString& key, std::unique_ptr<ViewAttachment> attachment) const;
    // The rows this handle is a view of a row of, or null for a handle on an item.
    ListRows* RowList() const;
    View ListOfRow() const;

    QVariant Read(const char* property) const;
    bool HasProperty(const char* property) const;
    void Write(const char* property, const QVariant& value);
    void Listen(const char* signal, std::function<void()> callback);

    // The item, made first when this is a handle on a part not made yet.
    QObject* Item() const;

    // An item, or the ListRows of a list with the row (by index and serial) and its view.
    mutable QPointer<QObject> item_;
    mutable std::shared_ptr<const std::function<QObject*()>> make_;
    int row_ = -1;
    quint64 serial_ = 0;
    int node_ = 0;
};

template <class T>
T& View::Attached() const
{
    if (IsNull())
        throw std::logic_error("a null view has no controller");
    const QString key = QStringLiteral("controller:") + QLatin1String(typeid(T).name());
    if (ViewAttachment* found = FindAttachment(key))
        return *static_cast<TypedViewAttachment<T>*>(found)->value;
    auto attachment = std::make_unique<TypedViewAttachment<T>>(std::make_unique<T>(*this));
    T& controller = *attachment->value;
    Attach(key, std::move(attachment));
    return controller;
}
