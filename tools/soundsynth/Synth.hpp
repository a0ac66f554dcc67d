// Renders a sound recipe to mono samples.
#pragma once

#include <vector>

struct SoundRecipe;

inline constexpr int kSampleRate = 44100;

// Samples in -1..1 at kSampleRate. The same recipe always gives the same samples (noise is seeded per note).
// A looping recipe wraps every tail past its end into its start, so the last sample runs on into the first.
std::vector<float> Synthesise(const SoundRecipe& recipe);
