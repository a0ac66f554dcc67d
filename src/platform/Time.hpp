// The game clock: frame time, fixed step, seconds since start and the frame counter.
#pragma once
#include <cstdint>

struct Time {
    static constexpr float fixedDeltaTime = 0.02f;  // 50 fixed steps per second
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never advances the game by more

    static inline double time = 0.0;        // game seconds since start
    static inline float deltaTime = 0.0f;   // this frame's (capped) duration
    static inline int64_t frameCount = 0;
    static inline int targetFrameRate = 60;

    static void Reset() {
        time = 0.0;
        deltaTime = 0.0f;
        frameCount = 0;
    }
};
