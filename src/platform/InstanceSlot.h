#pragma once

// Keeps a class's static instance slot pointing at the newest instance while it lives. Declared
// right after the slot:
//
//     static TestScreen* testScreen;
//     InstanceSlot<TestScreen> slot_{testScreen, this};
//
// The slot is filled before the members declared after it are built and emptied after they have
// gone, and only when it still names this instance: a newer one keeps its place.
template <class T>
class InstanceSlot
{
public:
    InstanceSlot(T*& slot, T* instance) : slot_(slot), instance_(instance) { slot_ = instance_; }
    ~InstanceSlot()
    {
        if (slot_ == instance_)
            slot_ = nullptr;
    }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

private:
    T*& slot_;
    T* const instance_;
};
