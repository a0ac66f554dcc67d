// What the build generated (under <build>/assets, or the build folder it takes them from): every sound
// recipe's WAV and the mix they make, the sample art with its pivot, every pose of the cast, and opaque art without alpha.
#include "artbuild/SvgRoot.hpp"
#include "soundsynth/Loudness.hpp"
#include "soundsynth/SoundRecipe.hpp"
#include "soundsynth/Synth.hpp"
#include "soundsynth/Wav.hpp"
#include "tools/ToolTestFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Both roots come from macros defined by the build, so the tests do not depend on the working
// directory.
const std::filesystem::path kSources = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
const std::filesystem::path kGenerated = std::filesystem::path(GAME_GENERATED_DIR);

// PNG stores its numbers with the highest byte first: 00 00 01 2C becomes 1 * 256 + 44 = 300. The
// cast to unsigned char keeps bytes from 0x80 upwards from being sign-extended into the result.
// Callers check the length first.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

TEST(BuildOutput, SampleArtIsRasterisedAtItsSvgSizeWithItsPivot) {
    const std::filesystem::path svg = kSources / "art" / "Sample" / "sample.svg";
    const SvgRoot root = ReadSvgRoot(FileText(svg), svg.string());

    const std::string png = FileText(kGenerated / "art" / "Sample" / "sample.png");
    // Signature (8 bytes), chunk length (4), chunk type (4), width (4) and height (4) make the 24
    // bytes read below.
    ASSERT_GE(png.size(), 24u) << "the build did not write Sample/sample.png";
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Compared as text, so the SVG has to give its size as a plain whole number without a unit.
    EXPECT_EQ(std::to_string(BigEndian(png, 16)), root.attributes.at("width"));
    EXPECT_EQ(std::to_string(BigEndian(png, 20)), root.attributes.at("height"));

    EXPECT_EQ(FileText(kGenerated / "art" / "Sample" / "sample.pivot"), "0.5 0\n");
}

TEST(BuildOutput, EveryPoseIsArtAtItsResourcePathAtItsSize) {
    int poses = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / "cast" / "poses")) {
        if (entry.path().extension() != ".pose") {
            continue;
        }
        ++poses;
        // The path below the poses folder, without its extension, is the key for both outputs:
        // a/b.pose belongs to cast/a/b.svg and art/a/b.png.
        const std::filesystem::path path =
            std::filesystem::relative(entry.path(), kSources / "cast" / "poses").replace_extension();
        const std::filesystem::path svg = kGenerated / "cast" / (path.string() + ".svg");
        const SvgRoot root = ReadSvgRoot(FileText(svg), svg.string());
        const std::string png = FileText(kGenerated / "art" / (path.string() + ".png"));
        ASSERT_GE(png.size(), 24u) << path;
        EXPECT_EQ(std::to_string(BigEndian(png, 16)), root.attributes.at("width")) << path;
        EXPECT_EQ(std::to_string(BigEndian(png, 20)), root.attributes.at("height")) << path;
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(poses, 0);
}

TEST(BuildOutput, OpaqueArtIsWrittenWithoutAlpha) {
    // Colour type 2 is RGB, 6 is RGB with alpha: a background covers every pixel, a person does not.
    const struct {
        const char* art;
        int colourType;
    } cases[] = {{"UI/select_bg", 2}, {"Work2/bg_office", 2}, {"Sample/sample", 6}};
    for (const auto& c : cases) {
        const std::string png = FileText(kGenerated / "art" / (std::string(c.art) + ".png"));
        // The colour type is the byte at offset 25, right after the bit depth, so two more bytes
        // are needed than for the size.
        ASSERT_GE(png.size(), 26u) << c.art;
        EXPECT_EQ(static_cast<unsigned char>(png[25]), c.colourType) << c.art;
    }
}

TEST(BuildOutput, EveryRecipeHasItsWavOfTheRightLength) {
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSources / "sound")) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++recipes;
        const std::string name = entry.path().stem().string();
        const WavFile wav = ParseWav(FileText(kGenerated / "sound" / (name + ".wav")));
        ASSERT_TRUE(wav.valid) << "Sound/" << name;
        EXPECT_EQ(wav.sampleRate, static_cast<std::uint32_t>(kSampleRate)) << name;
        EXPECT_EQ(wav.channels, 1) << name;
        const SoundRecipe recipe = LoadSoundRecipe(entry.path());
        // With one channel the sample count equals the frame count: length in seconds times the
        // rate, rounded to the nearest whole sample.
        EXPECT_EQ(wav.samples.size(), static_cast<std::size_t>(std::lround(recipe.LengthSeconds() * kSampleRate)))
            << name;
    }
    EXPECT_GT(recipes, 0);
}

TEST(BuildOutput, BuiltSoundsRepeatFromTheirRecipes) {
    // Noise-heavy recipes, made again here in another process, give the very bytes the build wrote.
    for (const char* name : {"typing", "BGM_typing"}) {
        const std::string built = FileText(kGenerated / "sound" / (std::string(name) + ".wav"));
        const SoundRecipe recipe = LoadSoundRecipe(kSources / "sound" / (std::string(name) + ".txt"));
        EXPECT_TRUE(built == EncodeWav(LevelForMix(Synthesise(recipe), recipe.loop), kSampleRate)) << name;
    }
}

// The mix as a player hears it, measured on the written files: effects level with each other, music under
// them, headroom on every peak, and room in the mixer for two effects over the music.
TEST(BuildOutput, BuiltSoundsMakeABalancedMix) {
    constexpr double kGameVolume = 0.3;  // the sound-on volume both players run at
    double loudestEffectPeak = 0, loudestMusicPeak = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSources / "sound")) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        const WavFile wav = ParseWav(FileText(kGenerated / "sound" / (name + ".wav")));
        ASSERT_TRUE(wav.valid) << name;
        std::vector<float> samples(wav.samples.size());
        std::transform(wav.samples.begin(), wav.samples.end(), samples.begin(),
                       [](std::int16_t s) { return static_cast<float>(s / 32768.0); });
        const bool music = LoadSoundRecipe(entry.path()).loop;
        const double rms = RmsDb(samples), peak = PeakDb(samples);
        EXPECT_LE(peak, kPeakCeilingDb) << name;
        if (!std::isfinite(rms)) {
            EXPECT_TRUE(music) << name << " is a silent effect";
            continue;
        }
        const double target = music ? kEffectLoudnessDb - kMusicBelowEffectsDb : kEffectLoudnessDb;
        EXPECT_NEAR(rms, target, 1.0) << name << (music ? " (music)" : " (effect)");
        double& loudest = music ? loudestMusicPeak : loudestEffectPeak;
        loudest = std::max(loudest, std::pow(10.0, peak / 20));
    }
    EXPECT_LT(kGameVolume * (2 * loudestEffectPeak + loudestMusicPeak), 1.0) << "two effects over the music clip";
}

}  // namespace
