// The frame schedule of a window run.
#include "platform/FramePacer.hpp"

#include <thread>

namespace {
// Less than this left of a period is not worth a sleep: a swap that waited for the display arrives just
// about on time, and sleeping past its next refresh would drop a frame.
constexpr auto kSlack = std::chrono::microseconds(250);
}  // namespace

FramePacer::Clock::time_point FramePacer::Schedule(Clock::time_point now, double periodSeconds) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(periodSeconds));
    if (!started_ || now > next_ + period) next_ = now;
    started_ = true;
    next_ += period;
    return next_;
}

void FramePacer::FrameDone(double periodSeconds) {
    const Clock::time_point now = Clock::now();
    const Clock::time_point next = Schedule(now, periodSeconds);
    if (next - now > kSlack) std::this_thread::sleep_until(next);
}
