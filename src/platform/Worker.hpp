// Work done beside the frame loop: on a thread of its own where the platform has threads, and at once,
// before the constructor returns, where it has none (the browser build). The work sees the run that made
// the worker as its current one (its log and trace lines, files and resources are that run's), so the
// run must outlive the work when the work reaches it; a work that outlives its run (the sound device's
// closing) reaches none of it.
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
