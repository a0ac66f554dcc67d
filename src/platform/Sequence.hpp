// Timed sequences: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Sequence Stage::OpenLocker() {
//       Hide(locker);
//       co_await Wait(0.5f);   // game seconds
//       co_await NextFrame();
//       co_await Until([&] { return done; });
//       co_await OtherSequence();  // runs the nested sequence to its end
//   }
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

#include "platform/Time.hpp"

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // What the innermost suspended sequence waits for.
        int64_t suspendedFrame = -1;              // a wait never ends in the frame it began
        double resumeAt = 0;                      // game time, for Wait
        int64_t resumeFrame = -1;                 // frame number, for NextFrame
        bool (*condition)(void*) = nullptr;       // for Until: a check over the awaiter living in the frame
        void* conditionState = nullptr;
        Handle child;                             // nested sequence being awaited
        std::coroutine_handle<> continuation;     // parent to resume when this one ends

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        void ClearWait() {
            suspendedFrame = -1;
            resumeAt = 0;
            resumeFrame = -1;
            condition = nullptr;
            conditionState = nullptr;
        }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})), parent_(std::exchange(o.parent_, nullptr)) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it (at once, up to its first wait) and resumes the awaiter when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        parent.promise().child = handle_;
        parent_ = &parent.promise();
        return handle_;
    }
    void await_resume() noexcept {
        if (parent_) parent_->child = {};
    }

    // Resumes the innermost waiting sequence if its wait is over. Returns false once the whole chain ended.
    static bool Step(Handle top);

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    promise_type* parent_ = nullptr;
};

struct WaitAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        h.promise().suspendedFrame = Time::frameCount();
        h.promise().resumeAt = Time::time() + seconds;
    }
    void await_resume() noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept { h.promise().resumeFrame = Time::frameCount() + 1; }
    void await_resume() noexcept {}
};

template <class F>
struct UntilAwaiter {
    F predicate;
    bool await_ready() { return predicate(); }
    void await_suspend(Sequence::Handle h) noexcept {
        h.promise().suspendedFrame = Time::frameCount();
        h.promise().condition = [](void* self) { return static_cast<UntilAwaiter*>(self)->predicate(); };
        h.promise().conditionState = this;
    }
    void await_resume() noexcept {}
};

// Waits the given game seconds (a wait of 0 resumes on the next frame).
inline WaitAwaiter Wait(float seconds) { return {seconds}; }
inline NextFrameAwaiter NextFrame() { return {}; }
// Waits until the condition holds, checked once per frame.
template <class F>
UntilAwaiter<F> Until(F predicate) {
    return {std::move(predicate)};
}
