// Sound recipes: what the parser reads from a recipe, and how it reports what it cannot read.
#include "soundsynth/SoundRecipe.hpp"
#include "ToolError.hpp"
#include "tools/ToolTestFiles.hpp"
#include "CaseName.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Feeds recipe text to the parser from memory under the name test.txt, so an error can be matched
// by how it starts. One table lists texts that must be refused, another the length that good ones
// come to, and a longer recipe is checked note by note. The last tests work on disk: one loads a
// path that does not exist, and two run the soundsynth program in a scratch folder and look at its
// exit code, error output and WAV. Each test parses its own text, so they share no state and can
// run in any order.
SoundRecipe Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseSoundRecipe(in, "test.txt");
}

struct BadRecipe {
    const char* text;
    const char* where;  // the error's start: file and line
    const char* says;   // a part of its message
};

class SoundRecipeErrors : public testing::TestWithParam<BadRecipe> {};

// The parsed recipe is dropped, since getting past Parse at all is the failure. Only ToolError is
// caught; an exception of another type escapes and makes gtest fail the case.
TEST_P(SoundRecipeErrors, NameTheFileAndLine) {
    const BadRecipe& bad = GetParam();
    try {
        Parse(bad.text);
        FAIL() << "accepted: " << bad.text;
    } catch (const ToolError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match nowhere but at the very start, so this
        // tests a prefix.
        EXPECT_EQ(message.rfind(bad.where, 0), 0u) << message;
        EXPECT_NE(message.find(bad.says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Recipes, SoundRecipeErrors, testing::Values(
    BadRecipe{"frobnicate 3\n", "test.txt:1: ", "unknown statement 'frobnicate'"},
    BadRecipe{"\n# a comment\nwave sine\n", "test.txt:3: ", "wave belongs inside a voice"},
    BadRecipe{"voice\nwave sqare\n", "test.txt:2: ", "unknown wave 'sqare'"},
    BadRecipe{"voice\nnotes C4 H4\n", "test.txt:2: ", "bad note 'H4'"},
    BadRecipe{"voice\nnotes C10\n", "test.txt:2: ", "bad note 'C10'"},
    BadRecipe{"voice\nnotes C4+Q4:2\n", "test.txt:2: ", "bad note 'Q4'"},
    BadRecipe{"voice\nnotes c4\n", "test.txt:2: ", "bad note 'c4'"},
    BadRecipe{"voice\nnotes C4:0\n", "test.txt:2: ", "must be greater than 0"},
    BadRecipe{"voice\nnotes C4:fast\n", "test.txt:2: ", "duration: 'fast' is not a number"},
    BadRecipe{"voice\nnotes C4 *0\n", "test.txt:2: ", "repeat: 0 is outside"},
    BadRecipe{"voice\nnotes C4 *1.5\n", "test.txt:2: ", "not a whole count"},
    BadRecipe{"voice\nnotes *2\n", "test.txt:2: ", "at least one note"},
    BadRecipe{"voice\nadsr 0.1 0.1 2 0.1\n", "test.txt:2: ", "sustain: 2 is outside 0 .. 1"},
    BadRecipe{"voice\nadsr 0.1 0.1\n", "test.txt:2: ", "four values"},
    BadRecipe{"voice\nvolume 1.5\n", "test.txt:2: ", "volume: 1.5 is outside"},
    BadRecipe{"voice\nslide up\n", "test.txt:2: ", "slide: 'up' is not a number"},
    BadRecipe{"tempo 0\n", "test.txt:1: ", "tempo: 0 is outside"},
    BadRecipe{"tempo 120 140\n", "test.txt:1: ", "tempo takes one value"},
    BadRecipe{"loop on\n", "test.txt:1: ", "loop takes no value"},
    BadRecipe{"length 0\n", "test.txt:1: ", "length must be greater than 0"},
    BadRecipe{"voice\nnotes C4\ntempo 120\n", "test.txt:3: ", "tempo belongs before the first voice"},
    BadRecipe{"length 2\nvoice\nnotes C4\nat 3\nnotes D4\n", "test.txt:5: ", "after the sound's length"},
    BadRecipe{"voice\nnotes C4\nnotes C4:70\n", "test.txt:3: ", "the limit is 60 s"},
    BadRecipe{"tempo 30\nlength 40\nvoice\nnotes C4\n", "test.txt:2: ", "would last 80 s"},
    BadRecipe{"# only a comment\n", "test.txt: ", "no notes"}),
    [](const auto& info) { return CaseName(info.param.says); });

// In beats, the lead runs C4 0 to 0.5, rest to 1.5, chord to 3.5, then noise at 3.5 and 4.5. With
// the bass that makes five notes: the rest moves the cursor but leaves no note, and *2 writes its
// note twice.
TEST(SoundRecipe, NotesFollowTheCursorAndTheSettingsInForce) {
    const SoundRecipe recipe = Parse(
        "tempo 120   # two beats a second\n"
        "voice lead\n"
        "wave square\n"
        "notes C4:0.5 R D#5+A4:2   # a rest, then a chord\n"
        "volume 0.5\n"
        "slide -3\n"
        "notes X *2\n"
        "voice bass\n"
        "at 4\n"
        "notes Eb5\n");
    // Has to stop the test on a mismatch, as the code below indexes notes 0 to 4.
    ASSERT_EQ(recipe.notes.size(), 5u);
    EXPECT_DOUBLE_EQ(recipe.SecondsPerBeat(), 0.5);

    const Note& c4 = recipe.notes[0];
    EXPECT_DOUBLE_EQ(c4.start, 0);
    // Starts and lengths stay in beats. Turned into seconds at this tempo, the length would read
    // 0.25.
    EXPECT_DOUBLE_EQ(c4.length, 0.5);
    ASSERT_EQ(c4.frequencies.size(), 1u);
    EXPECT_NEAR(c4.frequencies[0], 261.626, 0.001);
    EXPECT_EQ(c4.wave, Wave::Square);
    EXPECT_DOUBLE_EQ(c4.volume, 1);
    EXPECT_EQ(c4.line, 4);

    const Note& chord = recipe.notes[1];
    EXPECT_DOUBLE_EQ(chord.start, 1.5);  // after the one-beat rest
    EXPECT_DOUBLE_EQ(chord.length, 2);
    ASSERT_EQ(chord.frequencies.size(), 2u);
    // Frequencies keep the order of the text, not of pitch: D#5 comes first, six semitones above
    // A4, or 440 * 2^(6/12).
    EXPECT_NEAR(chord.frequencies[0], 622.254, 0.001);
    EXPECT_NEAR(chord.frequencies[1], 440.0, 1e-9);

    // The two copies from *2 follow each other one beat apart, at 3.5 and 4.5, and both carry the
    // line of the single statement that made them.
    for (int i : {2, 3}) {
        const Note& burst = recipe.notes[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(burst.start, 3.5 + (i - 2));
        // X is noise even though the voice's wave is still square, and it has no pitch to store.
        EXPECT_EQ(burst.wave, Wave::Noise);
        EXPECT_TRUE(burst.frequencies.empty());
        EXPECT_DOUBLE_EQ(burst.volume, 0.5);
        EXPECT_DOUBLE_EQ(burst.slide, -3);
        EXPECT_EQ(burst.line, 7);
    }

    const Note& bass = recipe.notes[4];  // a new voice starts from the defaults
    // The lead's cursor had reached 5.5, so a start of 4 shows that the bass does not carry on
    // from there and that voices may overlap.
    EXPECT_DOUBLE_EQ(bass.start, 4);
    EXPECT_EQ(bass.wave, Wave::Sine);
    EXPECT_DOUBLE_EQ(bass.volume, 1);
    EXPECT_DOUBLE_EQ(bass.slide, 0);
    EXPECT_NEAR(bass.frequencies[0], chord.frequencies[0], 1e-9);  // Eb5 is D#5
}

struct LengthCase {
    const char* name;
    const char* text;
    double seconds;
};

class SoundRecipeLength : public testing::TestWithParam<LengthCase> {};

// The result is in seconds, with the tempo already applied, while the recipes count in beats.
TEST_P(SoundRecipeLength, CountsTheLastNoteAndItsRelease) {
    EXPECT_NEAR(Parse(GetParam().text).LengthSeconds(), GetParam().seconds, 1e-9) << GetParam().text;
}

// In the first row the voices end at 0.5 + 0.25 = 0.75 s and 0.5 + 0.5 + 0.1 = 1.1 s, and the
// later one wins. The loop is four beats of 0.5 s with its 0.25 s release left out, and six beats
// at tempo 90 take 6 * 60 / 90 = 4 s. Where no tempo is given, a beat lasts one second.
INSTANTIATE_TEST_SUITE_P(Recipes, SoundRecipeLength, testing::Values(
    // A one-shot lasts until its latest note has died away, whichever voice it is in.
    LengthCase{"OneShotUntilTheLatestNoteDiedAway", "voice\nadsr 0 0 1 0.25\nnotes C4:0.5\nvoice\nadsr 0 0 1 0.1\nnotes R:0.5 C4:0.5\n", 1.1},
    // A loop ends with the last note's length; its release wraps round into the start.
    LengthCase{"LoopEndsWithTheLastNote", "tempo 120\nloop\nvoice\nadsr 0 0 1 0.25\nnotes C4 D4 E4 F4\n", 2.0},
    // An explicit length counts beats.
    LengthCase{"ExplicitLengthInBeats", "tempo 90\nlength 6\nvoice\nnotes C4\n", 4.0},
    // Silence needs only a length.
    LengthCase{"SilenceNeedsOnlyALength", "length 2\nloop\n", 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder exists and only the file is missing. The message must start with the full path and go
// straight on to the colon, since no line was read.
TEST(SoundRecipe, LoadingNamesTheMissingFile) {
    ScratchDir scratch;
    const std::filesystem::path missing = scratch.path() / "nothing.txt";
    try {
        LoadSoundRecipe(missing);
        FAIL() << "loaded a missing file";
    } catch (const ToolError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(missing.string() + ": ", 0), 0u) << error.what();
    }
}

// A playable note comes before the bad line, so the tool must refuse the whole recipe instead of
// writing what it had read so far. The space in the file name also puts the command's quoting to
// use.
TEST(SoundSynthTool, ReportsTheRecipeLineAndWritesNothing) {
    ScratchDir scratch;
    const std::filesystem::path recipe = scratch.Write("broken recipe.txt", "voice\nnotes C4\nwave squiggle\n");
    const std::filesystem::path output = scratch.path() / "out.wav";

    const CommandResult result = RunTool("soundsynth", {recipe.string(), output.string()});

    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.errors.find(recipe.string() + ":3: unknown wave 'squiggle'"), std::string::npos)
        << result.errors;
    EXPECT_FALSE(std::filesystem::exists(output));
}

// The sub folder does not exist beforehand, so the tool has to create it. With no release the
// sound is just the note: 0.25 s * 44100 = 11025 samples.
TEST(SoundSynthTool, WritesTheWavOfAGoodRecipe) {
    ScratchDir scratch;
    const std::filesystem::path recipe = scratch.Write("beep.txt", "voice\nadsr 0 0 1 0\nnotes A4:0.25\n");
    const std::filesystem::path output = scratch.path() / "sub folder" / "beep.wav";

    const CommandResult result = RunTool("soundsynth", {recipe.string(), output.string()});

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const WavFile wav = ParseWav(FileText(output));
    EXPECT_TRUE(wav.valid);
    EXPECT_EQ(wav.samples.size(), 11025u);
}

}  // namespace
