// The game's sound mix: every sound is levelled by its kind before it is written, so effects match each other,
// music sits under them, and no sample comes near full scale.
#pragma once

#include <vector>

inline constexpr double kEffectLoudnessDb = -18;   // RMS of a one-shot effect over its whole length, in dBFS
inline constexpr double kMusicBelowEffectsDb = 6;  // a music loop's RMS sits this far under the effects
inline constexpr double kPeakCeilingDb = -1;       // no sample of any sound goes above this, in dBFS

// RMS of the whole sound in dBFS (-inf for silence) and its peak in dBFS, as a level meter reads them.
double RmsDb(const std::vector<float>& samples);
double PeakDb(const std::vector<float>& samples);

// Scales `samples` so their RMS is `targetDb`, bringing samples above `ceilingDb` down with a smooth gain
// envelope (it starts 5 ms before a peak and recovers over 80 ms), and repeats until both hold. A loop's
// envelope wraps round like its sound, so its join stays seamless. Silence stays silence.
std::vector<float> Level(std::vector<float> samples, double targetDb, double ceilingDb, bool loop);

// Level() at the game's mix: a loop is music, anything else an effect.
std::vector<float> LevelForMix(std::vector<float> samples, bool loop);
