// One frame of the headless clock (1/60 s), for tests that step the engine frame by frame.
#pragma once

inline constexpr float kFrame = 1 / 60.f;
