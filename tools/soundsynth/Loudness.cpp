// Loudness levelling with a look-ahead peak limiter.
#include "soundsynth/Loudness.hpp"

#include "soundsynth/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace {

constexpr double kLookAheadSeconds = 0.005;
constexpr double kReleaseSeconds = 0.08;
constexpr int kPasses = 12;
constexpr double kToleranceDb = 0.05;
// The limiter aims a little under the ceiling, so rounding to 16 bits never lands on it.
constexpr double kCeilingMargin = 0.995;

double FromDb(double db) { return std::pow(10.0, db / 20.0); }

double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double Peak(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double ToDb(double level) { return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity(); }

// Multiplies `samples` by a gain that keeps every sample at or under `ceiling`: each sample's own allowance,
// the least of it over the look-ahead, then smoothed (released forwards, attacked backwards) without ever
// rising above that least allowance.
void Limit(std::vector<float>& samples, double ceiling, bool loop) {
    const std::size_t n = samples.size();
    const std::size_t ahead = static_cast<std::size_t>(kLookAheadSeconds * kSampleRate);
    // A loop runs every pass over two rounds and keeps the second, so its end leads into its start.
    const std::size_t rounds = loop ? 2 : 1;
    const auto at = [&](std::size_t i) { return i % n; };
    std::vector<double> allowance(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double level = std::abs(samples[i]);
        allowance[i] = level > ceiling ? ceiling / level : 1.0;
    }
    // Least allowance over [i, i + ahead], by a sliding-window minimum.
    std::vector<double> least(n, 1.0);
    std::deque<std::size_t> window;
    const std::size_t span = rounds * n + ahead;
    for (std::size_t j = 0; j < span; ++j) {
        const bool inside = loop || j < n;
        if (inside) {
            while (!window.empty() && allowance[at(window.back())] >= allowance[at(j)]) window.pop_back();
            window.push_back(j);
        }
        if (j < ahead) continue;
        const std::size_t i = j - ahead;
        while (!window.empty() && window.front() < i) window.pop_front();
        if (i + n >= rounds * n) least[at(i)] = window.empty() ? 1.0 : allowance[at(window.front())];
    }
    const double release = 1 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    const double attack = 1 - std::exp(-1.0 / (kLookAheadSeconds * kSampleRate / 3));
    std::vector<double> gain(least);
    double g = 1;
    for (std::size_t k = 0; k < rounds * n; ++k) {
        g = std::min(least[at(k)], g + (1 - g) * release);
        if (k + n >= rounds * n) gain[at(k)] = g;
    }
    g = 1;
    for (std::size_t k = rounds * n; k-- > 0;) {
        g = std::min(gain[at(k)], g + (1 - g) * attack);
        if (k < n) gain[k] = g;
    }
    for (std::size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(samples[i] * gain[i]);
}

}  // namespace

double RmsDb(const std::vector<float>& samples) { return ToDb(Rms(samples)); }

double PeakDb(const std::vector<float>& samples) { return ToDb(Peak(samples)); }

std::vector<float> Level(std::vector<float> samples, double targetDb, double ceilingDb, bool loop) {
    const double target = FromDb(targetDb);
    const double ceiling = FromDb(ceilingDb) * kCeilingMargin;
    for (int pass = 0; pass < kPasses; ++pass) {
        const double rms = Rms(samples);
        if (rms == 0) break;
        const double scale = target / rms;
        for (float& s : samples) s = static_cast<float>(s * scale);
        if (Peak(samples) <= ceiling) break;
        Limit(samples, ceiling, loop);
        if (std::abs(ToDb(Rms(samples)) - targetDb) < kToleranceDb) break;
    }
    return samples;
}

std::vector<float> LevelForMix(std::vector<float> samples, bool loop) {
    const double target = loop ? kEffectLoudnessDb - kMusicBelowEffectsDb : kEffectLoudnessDb;
    return Level(std::move(samples), target, kPeakCeilingDb, loop);
}
