// Resuming a chain of nested sequences.
#include "platform/Sequence.hpp"

namespace {
// Float sums of frame times drift; a wait ends when the clock is within this of its end.
constexpr double kTimeEpsilon = 1e-6;
}

bool Sequence::Step(Handle top) {
    if (!top || top.done()) return false;
    Handle leaf = top;
    while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    bool ready = true;
    if (Time::frameCount() <= p.suspendedFrame) {
        ready = false;
    } else if (p.condition) {
        ready = p.condition(p.conditionState);
    } else if (p.resumeFrame >= 0) {
        ready = Time::frameCount() >= p.resumeFrame;
    } else {
        ready = Time::time() + kTimeEpsilon >= p.resumeAt;
    }
    if (ready) {
        p.ClearWait();
        leaf.resume();
    }
    return !top.done();
}
