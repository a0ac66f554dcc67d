// Handles: a reference to a game object or component that reads empty once its target is destroyed,
// already before the engine frees it at the end of the frame. A callback that may outlive its object or
// its scene (an advertisement's answer, a button's callback) holds one and checks it.
#pragma once
#include <memory>

// Whether an object or component is still alive, shared with the handles made to it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    // Made on the first handle, so objects nobody holds a handle to cost nothing.
    std::shared_ptr<const bool> Share() const {
        if (!alive_) alive_ = std::make_shared<bool>(!ended_);
        return alive_;
    }
    void End() {
        ended_ = true;
        if (alive_) *alive_ = false;
    }

private:
    mutable std::shared_ptr<bool> alive_;
    bool ended_ = false;
};

// T is GameObject or a component type (anything with lifetime()).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {  // NOLINT: made from a pointer wherever one is at hand
        if (target) alive_ = target->lifetime().Share();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(other.get()) {}  // NOLINT: to a base type

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Handle(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
