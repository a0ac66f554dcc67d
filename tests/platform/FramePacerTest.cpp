// The window's frame schedule: never ahead of the target rate, and no rush to catch up after a stall.
#include <gtest/gtest.h>

#include "platform/FramePacer.hpp"

namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, KeepsFramesAPeriodApartAndStartsAfreshAfterAStall) {
    constexpr double kPeriod = 0.010;
    const FramePacer::Clock::time_point t0{1s};
    const struct {
        const char* what;
        FramePacer::Clock::duration doneAt;  // since t0
        FramePacer::Clock::duration next;    // since t0
    } frames[] = {
        {"the first frame waits a period", 0ms, 10ms},
        {"a swap that returned at once", 1ms, 20ms},
        {"another", 2ms, 30ms},
        {"a frame that took its time", 29ms, 40ms},
        {"a little late: the schedule holds", 45ms, 50ms},
        {"a stall of more than a period", 200ms, 210ms},
        {"and on from there", 201ms, 220ms},
    };
    FramePacer pacer;
    for (const auto& f : frames) EXPECT_EQ(pacer.Schedule(t0 + f.doneAt, kPeriod), t0 + f.next) << f.what;
}

}  // namespace
