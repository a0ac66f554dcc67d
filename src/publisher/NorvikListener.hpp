// A listener slot of the native bridge: every added action runs, in the order added.
#pragma once
#include <functional>
#include <vector>

template <class... Args>
class NorvikListener {
public:
    NorvikListener& operator+=(std::function<void(Args...)> action) {
        actions_.push_back(std::move(action));
        return *this;
    }
    // Runs a copy of the list, so an action may add to the slot without disturbing this run.
    void Invoke(Args... args) const {
        const auto actions = actions_;
        for (const auto& action : actions) action(args...);
    }
    bool empty() const { return actions_.empty(); }
    void Clear() { actions_.clear(); }

private:
    std::vector<std::function<void(Args...)>> actions_;
};
