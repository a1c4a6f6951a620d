#pragma once

#include "Rgba.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

// A small value handle on one item of the skin. The logic never sees QML: it shows and hides
// views, fills their texts and pictures, reads and writes their geometry, makes list rows from
// templates and listens for taps, all through the facets below. A handle on a destroyed item
// reads as null and ignores writes.
//
// The facets read and write the properties that the skin's base components (Ui*.qml) declare;
// ViewContract.h names them and is the one place where the two sides meet.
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

    bool IsNull() const { return Item() == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const View& other) const { return Item() == other.Item(); }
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
    // This view is a template (UiTemplate): make one of its items as the last child of parent.
    View Instantiate(const View& parent) const;
    // Child `index` of a list; a list (UiList) that holds fewer makes more from its item shape.
    View ListItem(int index) const;
    // Hides the children from `index` on; a list keeps the items it made for the next fill.
    void HideItemsFrom(int index) const;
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
    // The name of a button or field, read out by assistive technology: a button that shows only
    // a picture gives it as a tip under the pointer, a field as its placeholder.
    QString Label() const;
    void SetLabel(const QString& label);

    // Input field.
    void OnEdited(std::function<void()> callback);
    void OnFocusChanged(std::function<void()> callback);
    bool HasFocus() const;

    // Drop-down list.
    void SetOptions(const QStringList& options);
    QStringList Options() const;
    int Value() const;
    void SetValue(int index);
    void OnValueChanged(std::function<void()> callback);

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
    template <class T>
    class Attachment;
    QObject* FindAttachment(const QString& key) const;

    QVariant Read(const char* property) const;
    void Write(const char* property, const QVariant& value);
    void Listen(const char* signal, std::function<void()> callback);

    QObject* Item() const;

    mutable QPointer<QObject> item_;
    mutable std::shared_ptr<const std::function<QObject*()>> make_;
};

template <class T>
class View::Attachment : public QObject
{
public:
    Attachment(QObject* item, const QString& key, const View& view)
        : QObject(item), value(std::make_unique<T>(view))
    {
        setObjectName(key);
    }
    std::unique_ptr<T> value;
};

template <class T>
T& View::Attached() const
{
    QObject* item = Item();
    if (!item)
        throw std::logic_error("a null view has no controller");
    const QString key = QStringLiteral("controller:") + QLatin1String(typeid(T).name());
    if (QObject* found = FindAttachment(key))
        return *static_cast<Attachment<T>*>(found)->value;
    return *(new Attachment<T>(item, key, *this))->value;
}
