// The game clock of the current run: frame time, fixed step, seconds since start and the frame counter.
#pragma once
#include <cstdint>

#include "platform/RunState.hpp"

struct Time {
    static constexpr float fixedDeltaTime = 0.02f;  // 50 fixed steps per second
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never advances the game by more
    // The longest stretch of game time a run or a play's wait may ask for: a day. A headless run plays
    // some thousand seconds of game time a second, so any such run ends.
    static constexpr float longestWait = 86400.0f;

    static double& time() { return RunState::Current().clock.time; }  // game seconds since start
    static float& deltaTime() { return RunState::Current().clock.deltaTime; }  // this frame's (capped) duration
    static int64_t& frameCount() { return RunState::Current().clock.frameCount; }
    static int& targetFrameRate() { return RunState::Current().clock.targetFrameRate; }
    static void Reset() {
        time() = 0.0;
        deltaTime() = 0.0f;
        frameCount() = 0;
    }
};
