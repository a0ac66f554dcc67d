// Additive synthesis of a recipe's notes: oscillators shaped by ADSR envelopes, mixed, limited and faded.
#include "soundsynth/Synth.hpp"

#include "soundsynth/SoundRecipe.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Fade at the end of a one-shot sound, so a length that cuts a note short does not click.
constexpr double kEndFadeSeconds = 0.005;
// A pitched noise note picks this many random values per period of its pitch and glides between them.
constexpr double kNoiseValuesPerPeriod = 16;

// Small deterministic generator (splitmix64), so builds repeat on every machine.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed) {}

    double Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1.0;  // -1 .. 1
    }

private:
    std::uint64_t state_;
};

// Softens the jump of a square or saw wave at phase t (polyBLEP), which keeps high notes from aliasing.
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square:
        return (phase < 0.5 ? 1.0 : -1.0) + Blep(phase, dt) - Blep(std::fmod(phase + 0.5, 1.0), dt);
    case Wave::Triangle:  // starts at 0 and rises, like the sine
        return phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4;
    case Wave::Saw:
        return 2 * phase - 1 - Blep(phase, dt);
    case Wave::Noise:
        break;  // made by NoiseTone
    }
    return 0;
}

// Envelope level t seconds into a note whose gate lasts `gate` seconds.
double EnvelopeLevel(const Envelope& envelope, double t, double gate) {
    const auto held = [&](double at) {
        if (at < envelope.attack) {
            return at / envelope.attack;
        }
        if (at < envelope.attack + envelope.decay) {
            return 1 - (1 - envelope.sustain) * (at - envelope.attack) / envelope.decay;
        }
        return envelope.sustain;
    };
    if (t < gate) {
        return held(t);
    }
    if (envelope.release <= 0) {
        return 0;
    }
    return std::max(0.0, held(gate) * (1 - (t - gate) / envelope.release));
}

// Noise that changes `rate` times a second and glides between its values; at the sample rate it is white.
class NoiseTone {
public:
    explicit NoiseTone(std::uint64_t seed) : source_(seed), from_(0), to_(source_.Next()) {}

    double Next(double rate) {
        position_ += rate / kSampleRate;
        while (position_ >= 1) {
            position_ -= 1;
            from_ = to_;
            to_ = source_.Next();
        }
        return from_ + (to_ - from_) * position_;
    }

private:
    NoiseSource source_;
    double from_;
    double to_;
    double position_ = 0;
};

// Adds one tone of a note to the mix. `frequency` 0 means white noise.
void AddTone(std::vector<double>& mix, bool loop, const Note& note, double frequency, double amplitude,
             double secondsPerBeat, std::uint64_t seed) {
    const auto total = static_cast<std::int64_t>(mix.size());
    const double gate = note.length * secondsPerBeat;
    const auto first = std::llround(note.start * secondsPerBeat * kSampleRate);
    const auto count = static_cast<std::int64_t>(std::ceil((gate + note.envelope.release) * kSampleRate));
    NoiseTone noise(seed);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = first + i;
        if (at >= total) {
            if (!loop) {
                break;
            }
            at %= total;
        }
        const double t = static_cast<double>(i) / kSampleRate;
        const double bend = note.slide * std::min(t, gate) / gate;
        const double hz = frequency * std::pow(2.0, bend / 12.0);
        double value = 0;
        if (note.wave == Wave::Noise) {
            value = noise.Next(frequency == 0 ? kSampleRate : std::min<double>(hz * kNoiseValuesPerPeriod, kSampleRate));
        } else {
            const double dt = hz / kSampleRate;
            value = Oscillator(note.wave, phase, dt);
            phase = std::fmod(phase + dt, 1.0);
        }
        mix[static_cast<std::size_t>(at)] += value * amplitude * EnvelopeLevel(note.envelope, t, gate);
    }
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(std::llround(recipe.LengthSeconds() * kSampleRate)), 0.0);
    if (mix.empty()) {
        return {};
    }
    const double secondsPerBeat = recipe.SecondsPerBeat();
    for (std::size_t n = 0; n < recipe.notes.size(); ++n) {
        const Note& note = recipe.notes[n];
        const std::size_t tones = std::max<std::size_t>(1, note.frequencies.size());
        const double amplitude = recipe.volume * note.volume / static_cast<double>(tones);
        for (std::size_t k = 0; k < tones; ++k) {
            const double frequency = note.frequencies.empty() ? 0 : note.frequencies[k];
            AddTone(mix, recipe.loop, note, frequency, amplitude, secondsPerBeat, n * 64 + k + 1);
        }
    }
    if (!recipe.loop) {
        const std::size_t fade = std::min(mix.size(), static_cast<std::size_t>(kEndFadeSeconds * kSampleRate));
        for (std::size_t i = 0; i < fade; ++i) {
            mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
        }
    }
    // Loud mixes are scaled down as a whole rather than clipped, which would distort them (and break a loop's join).
    double peak = 0;
    for (double value : mix) {
        peak = std::max(peak, std::abs(value));
    }
    const double gain = peak > 1 ? 1 / peak : 1;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [&](double value) { return static_cast<float>(value * gain); });
    return samples;
}
