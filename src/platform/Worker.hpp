// Work done beside the frame loop: on a thread of its own where the platform has threads, and at once,
// before the constructor returns, where it has none (the browser build).
#pragma once
#include <functional>
#include <thread>

class Worker {
public:
    explicit Worker(std::function<void()> work);
    // Waits for the work.
    ~Worker() { Join(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};
