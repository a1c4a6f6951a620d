#pragma once

#include <memory>

// A controller attached to a view (View::Attached): owned by the item it is attached to, or by
// the list row it belongs to, and destroyed with it.
class ViewAttachment
{
public:
    virtual ~ViewAttachment() = default;
};

template <class T>
class TypedViewAttachment : public ViewAttachment
{
public:
    explicit TypedViewAttachment(std::unique_ptr<T> controller) : value(std::move(controller)) {}
    std::unique_ptr<T> value;
};
