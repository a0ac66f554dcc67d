// Synthesis and WAV output: lengths, pitch, envelopes, loop joins, limiting, levelling and repeatable noise.
#include "soundsynth/Loudness.hpp"
#include "soundsynth/SoundRecipe.hpp"
#include "soundsynth/Synth.hpp"
#include "soundsynth/Wav.hpp"
#include "tools/ToolTestFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// Renders short recipes to float samples and judges them by measurement, not against stored waves:
// sample counts, rising zero crossings for pitch, peaks for level, mean level for shape and the
// largest step for clicks. The helpers take times in seconds and turn them into sample indexes
// through Samples. They do not check those indexes, so a window has to lie inside the rendered
// sound. The first two tests cover the way from samples to WAV bytes, the rest the synthesis
// itself.
std::vector<float> Render(const std::string& text) {
    std::istringstream in(text);
    return Synthesise(ParseSoundRecipe(in, "test.txt"));
}

// Rounds instead of truncating, so a product that lands just under a whole number does not lose a
// sample.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// Rising zero crossings in [from, to) seconds, divided by the span: the frequency of a clean tone.
double MeasuredHz(const std::vector<float>& samples, double from, double to) {
    int crossings = 0;
    // Starts one sample late because each step looks back at the one before.
    for (std::size_t i = Samples(from) + 1; i < Samples(to); ++i) {
        // Zero counts as not negative, so a crossing that lands on exact zeros is counted once.
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    }
    // One crossing more or less shifts the result by 1 / (to - from): 1.25 Hz over 0.8 s but 20 Hz
    // over 0.05 s. Tolerances have to allow for that.
    return crossings / (to - from);
}

// The end is left out, and an empty window gives 0.
float Peak(const std::vector<float>& samples, double from, double to) {
    float peak = 0;
    for (std::size_t i = Samples(from); i < Samples(to); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

TEST(Wav, HeaderDescribesSixteenBitMonoAndTheSamples) {
    ScratchDir scratch;
    const std::filesystem::path path = scratch.path() / "tone.wav";
    const std::vector<float> samples = Render("length 0.5\nvoice\nnotes A4:0.25\n");
    ASSERT_EQ(samples.size(), 22050u);

    WriteWav(path, samples, kSampleRate);

    const std::string bytes = FileText(path);
    // The header takes 44 bytes and each sample two.
    ASSERT_EQ(bytes.size(), 44u + 2 * 22050);
    const WavFile wav = ParseWav(bytes);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.sampleRate, 44100u);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    ASSERT_EQ(wav.samples.size(), samples.size());
    // All three lie within the note's 11025 samples, away from the silence that fills the rest of
    // the length.
    for (std::size_t i : {std::size_t{100}, std::size_t{5000}, std::size_t{10000}}) {
        // Half a step is the most that rounding to the nearest integer can be off.
        EXPECT_NEAR(wav.samples[i], samples[i] * 32767.0, 0.5) << "sample " << i;
    }
    // No temporary file may stay beside the finished WAV.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

// The scale is the same both ways, so -1 becomes -32767 and -32768 is not used. Values beyond full
// scale are held at the limit instead of wrapping to the other sign.
TEST(Wav, FullScaleStaysInRange) {
    const WavFile wav = ParseWav(EncodeWav({1.0f, -1.0f, 2.0f, -2.0f, 0.0f}, kSampleRate));
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{32767, -32767, 32767, -32767, 0}));
}

// The one-shot lasts 0.3 s plus its 0.2 s release. The loop is two beats of 0.5 s, without the
// release.
TEST(Synth, LengthFollowsTheRecipe) {
    EXPECT_EQ(Render("voice\nadsr 0.01 0.05 0.5 0.2\nnotes A4:0.3\n").size(), Samples(0.5));
    EXPECT_EQ(Render("tempo 120\nloop\nvoice\nadsr 0 0 1 0.5\nnotes A4 C5\n").size(), Samples(1.0));
    const std::vector<float> silence = Render("length 2\nloop\n");
    EXPECT_EQ(silence.size(), Samples(2.0));
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0; }));
}

TEST(Synth, NotesSoundAtTheirPitchAndSlide) {
    const std::vector<float> a4 = Render("voice\nadsr 0 0 1 0\nnotes A4:1\n");
    EXPECT_NEAR(MeasuredHz(a4, 0.1, 0.9), 440, 3);

    // Up an octave over the note's length, then held there through the release.
    const std::vector<float> slide = Render("voice\nadsr 0 0 1 0.4\nslide 12\nnotes A4:0.5\n");
    // The window covers the first tenth of the slide, where the pitch has only begun to leave 440.
    EXPECT_NEAR(MeasuredHz(slide, 0.0, 0.05), 450, 25);
    // The release runs from 0.5 to 0.9 s. Its falling level does not move the zero crossings, so
    // the pitch can still be counted.
    EXPECT_NEAR(MeasuredHz(slide, 0.55, 0.85), 880, 7);

    const std::vector<float> down = Render("voice\nadsr 0 0 1 0.4\nslide -12\nnotes A4:0.5\n");
    EXPECT_NEAR(MeasuredHz(down, 0.55, 0.85), 220, 7);
}

// A 0.01 s window holds over four periods of A4, enough for its peak to follow the envelope. After
// 0.01 s the attack has reached a tenth. The release starts from 0.5, so it is at 0.25 after 0.1 s
// and at 0.025 by 0.69 s.
TEST(Synth, EnvelopeShapesEachNote) {
    // attack 0.1, decay 0.1 to half, held, released over 0.2 s after the 0.5 s gate
    const std::vector<float> s = Render("voice\nadsr 0.1 0.1 0.5 0.2\nnotes A4:0.5\n");
    EXPECT_LT(Peak(s, 0.0, 0.01), 0.11);
    EXPECT_NEAR(Peak(s, 0.09, 0.11), 1.0, 0.05);
    EXPECT_NEAR(Peak(s, 0.3, 0.5), 0.5, 0.02);
    EXPECT_NEAR(Peak(s, 0.6, 0.61), 0.25, 0.02);
    EXPECT_LT(Peak(s, 0.69, 0.7), 0.03);
}

TEST(Synth, WavesHaveTheirShapes) {
    const auto render = [](const char* wave) {
        return Render(std::string("voice\nadsr 0 0 1 0\nwave ") + wave + "\nnotes A2:0.5\n");
    };
    // Mean of |s| over whole periods: 2/pi for a sine, 1 for a square, 1/2 for a triangle and a saw.
    const auto meanLevel = [](const std::vector<float>& s) {
        double sum = 0;
        // A2 is 110 Hz, so this spans ten whole periods; a part of one would pull the mean off.
        const std::size_t from = Samples(0.1), to = Samples(0.1 + 10 / 110.0);
        for (std::size_t i = from; i < to; ++i) {
            sum += std::abs(s[i]);
        }
        return sum / static_cast<double>(to - from);
    };
    EXPECT_NEAR(meanLevel(render("sine")), 2 / std::numbers::pi, 0.01);
    EXPECT_NEAR(meanLevel(render("square")), 1.0, 0.02);
    EXPECT_NEAR(meanLevel(render("triangle")), 0.5, 0.01);
    EXPECT_NEAR(meanLevel(render("saw")), 0.5, 0.02);
    for (const char* wave : {"sine", "square", "triangle", "saw"}) {
        EXPECT_NEAR(MeasuredHz(render(wave), 0.1, 0.45), 110, 3) << wave;
    }
}

// Two equal sines in step add up to a peak of 2, which has to come back to 1 with the shape kept.
TEST(Synth, LoudMixesAreScaledDownNotClipped) {
    const std::vector<float> s = Render("voice\nadsr 0 0 1 0\nnotes A4:0.5\nvoice\nadsr 0 0 1 0\nnotes A4:0.5\n");
    EXPECT_NEAR(Peak(s, 0, 0.5), 1.0, 1e-3);
    // Clipped, the doubled sine would sit at full scale for two thirds of each period.
    const auto flat = std::count_if(s.begin(), s.end(), [](float v) { return std::abs(v) > 0.999f; });
    // A clean sine spends about 3% of its time above 0.999, so the limit of 5% leaves room for it
    // but not for flattened tops.
    EXPECT_LT(static_cast<std::size_t>(flat), s.size() / 20);
}

// The length cuts a one-second note in half with no release to soften it. The last sample must be
// exactly 0, yet the level is still full shortly before 0.49 s, so the fade has to fit in the
// final hundredth of a second.
TEST(Synth, OneShotCutShortFadesToSilence) {
    const std::vector<float> s = Render("length 0.5\nvoice\nadsr 0 0 1 0\nnotes A4:1\n");
    EXPECT_EQ(s.back(), 0);
    EXPECT_LT(Peak(s, 0.4999, 0.5), 0.05);
    EXPECT_GT(Peak(s, 0.4, 0.49), 0.9);
}

TEST(Synth, LoopEndRunsOnIntoItsStart) {
    // The C5 sounds up to the end and its release rings on into the start, where the A4 fades in.
    const std::vector<float> s = Render("loop\nlength 1\nvolume 0.5\nvoice\nadsr 0.05 0 0.8 0.5\nnotes A4:0.5 C5:0.5\n");
    ASSERT_EQ(s.size(), Samples(1.0));
    // By 0.02 s the A4's attack has reached at most 0.5 * 0.02 / 0.05 = 0.2, so a peak above 0.3
    // needs the C5's tail.
    EXPECT_GT(Peak(s, 0.0, 0.02), 0.3) << "the tail that rang past the end is missing from the start";

    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    // The jump from the last sample to the first may be no larger than a step inside the sound. A
    // click inside would loosen this test, hence the fixed limit after it.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    EXPECT_LT(std::abs(s.front() - s.back()), 0.05f);  // a C5 at 0.4 moves at most 0.03 a sample
}

// Two renders must agree to the last bit, both for X and for noise with a pitch. Within one
// render, the second burst must not replay the first.
TEST(Synth, NoiseRepeatsExactlyButDiffersFromNoteToNote) {
    const std::string recipe = "voice\nadsr 0 0 1 0\nnotes X:0.2 X:0.2\nvoice\nwave noise\nnotes C5:0.4\n";
    const std::vector<float> first = Render(recipe);
    EXPECT_EQ(first, Render(recipe));

    const std::vector<float> bursts = Render("voice\nadsr 0 0 1 0\nnotes X:0.2 X:0.2\n");
    const std::size_t half = Samples(0.2);
    // Keeps the comparison below within the samples: it reads 1000 of them from the start of the
    // second burst.
    ASSERT_GE(bursts.size(), 2 * half);
    EXPECT_FALSE(std::equal(bursts.begin(), bursts.begin() + 1000, bursts.begin() + half));
    EXPECT_GT(Peak(bursts, 0, 0.2), 0.5);
}

// All three pitches are rendered at the same length and level, so their sums compare directly.
// Only the order is tested, not a value.
TEST(Synth, PitchedNoiseGetsBrighterWithItsPitch) {
    // Brighter noise changes more from one sample to the next.
    const auto roughness = [](const char* pitch) {
        const std::vector<float> s = Render(std::string("voice\nwave noise\nadsr 0 0 1 0\nnotes ") + pitch + ":0.5\n");
        double sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            sum += std::abs(s[i] - s[i - 1]);
        }
        return sum / static_cast<double>(s.size());
    };
    EXPECT_LT(roughness("C2"), roughness("C5"));
    EXPECT_LT(roughness("C5"), roughness("C8"));
}

// Quiet and loud, smooth and spiky sounds all come out at the target, and no sample above the ceiling.
TEST(Level, ReachesTheTargetUnderTheCeiling) {
    struct Case {
        const char* what;
        const char* recipe;
    };
    const Case cases[] = {
        {"a quiet tone", "volume 0.05\nvoice\nadsr 0 0 1 0.05\nnotes A4:0.5\n"},
        {"a full-scale square", "voice\nwave square\nadsr 0 0 1 0\nnotes A3:0.5\n"},
        {"a click before a long quiet tail", "voice\nadsr 0 0.01 0 0\nnotes X:0.02\nvoice\nvolume 0.02\nat 0.02\nnotes A4:1.5\n"},
    };
    for (const Case& c : cases) {
        const std::vector<float> levelled = Level(Render(c.recipe), -18, -1, false);
        EXPECT_NEAR(RmsDb(levelled), -18, 0.7) << c.what;
        EXPECT_LE(PeakDb(levelled), -1) << c.what;
    }
    EXPECT_EQ(Level(Render("length 1\nloop\n"), -18, -1, true), Render("length 1\nloop\n")) << "silence stays silent";
}

// The limiter's gain wraps round a loop: a loop that needs limiting keeps its seamless join.
TEST(Level, LimitedLoopKeepsItsJoin) {
    const std::vector<float> s =
        Level(Render("loop\nlength 1\nvoice\nadsr 0 0 1 0.2\nnotes A4:0.1 R:0.8 A4:0.1\n"), -10, -1, true);
    EXPECT_LE(PeakDb(s), -1);
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

}  // namespace
