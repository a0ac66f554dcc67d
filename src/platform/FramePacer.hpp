// Keeps a window's frames at the target rate at most, whatever the renderer says about vertical sync: a
// swap that waited for the display leaves little or nothing to wait for, one that returned at once (or a
// frame with nothing new to show) is held back until its time.
#pragma once
#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Called once a frame, after it was presented (or skipped): waits out what is left of its period,
    // counted on a steady schedule so that the frames average the rate. A stall longer than a period
    // starts the schedule afresh instead of hurrying to catch up.
    void FrameDone(double periodSeconds);
    // The schedule's step for a frame done at `now`, without waiting: when the next one may go on.
    Clock::time_point Schedule(Clock::time_point now, double periodSeconds);

private:
    Clock::time_point next_{};
    bool started_ = false;
};
