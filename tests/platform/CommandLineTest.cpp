// The command line as the README gives it (the engine's options and the game's), its mistakes, its help,
// and how long a run lasts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.hpp"
#include "shell/GameOptions.hpp"

namespace {

// The program's command line: the engine's options, the game's into `game`.
std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string* error, GameOptions& game) {
    // On a mistake the result is empty and `error` holds the reason; on success the engine's
    // values are in the result and the game's in `game`.
    return ParseCommandLine(args, error, GameCommandLineFor(game));
}

TEST(CommandLineTest, EveryOptionOfTheSynopsisIsRead) {
    std::string error;
    GameOptions game;
    // These three must exist, because the parser checks that a resource root is a folder and a
    // level file is a file. The made-up names given for the script, trace and screenshot are taken
    // as they are.
    const std::string r1 = GAME_SOURCE_DIR "/assets", r2 = GAME_SOURCE_DIR "/tests", level = GAME_SOURCE_DIR "/CMakeLists.txt";
    const auto o = Parse({"--headless", "--lang", "zh-Hant", "--data-dir", "/d", "--resources", r1, "--resources",
                                     r2, "--scene", "Sample", "--level-file", level, "--play", "p.play", "--trace",
                                     "t.jsonl", "--screenshot", "s.png", "--frames", "700", "--dev", "--offline", "--ads",
                                     "flaky", "--safe-area", "44,34.5", "--window", "600x900", "--verbose", "--timings", "--seed", "7"},
                     &error, game);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && game.dev && game.offline && o->verbose && o->timings);
    EXPECT_EQ(o->lang, "zh-Hant");
    EXPECT_EQ(o->dataDir, "/d");
    // A repeated --resources adds a root instead of replacing the one before, and the order given
    // is kept.
    EXPECT_EQ(o->resources, (std::vector<std::filesystem::path>{r1, r2}));
    EXPECT_EQ(o->scene, "Sample");
    EXPECT_EQ(game.levelFile, level);
    EXPECT_EQ(o->play, "p.play");
    EXPECT_EQ(o->trace, "t.jsonl");
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->frames, 700);
    EXPECT_EQ(game.ads, "flaky");
    // An assertion that stops here, since the next lines read through the optional.
    ASSERT_TRUE(o->safeArea);
    // The first number is the top and the second the bottom. Fractions are allowed, and 34.5 has
    // an exact float value, so plain equality works.
    EXPECT_EQ(o->safeArea->top, 44);
    EXPECT_EQ(o->safeArea->bottom, 34.5f);
    EXPECT_EQ(o->windowWidth, 600);
    EXPECT_EQ(o->windowHeight, 900);
    EXPECT_EQ(o->seed, 7u);
}

TEST(CommandLineTest, MistakesSayWhatIsWrong) {
    // Each row must be refused with exactly this message. The less obvious ones: nan compares
    // false with everything, so a check for "below 0 or above 86400" alone would let it pass;
    // "400,400" has two acceptable parts whose sum, 800, is over 640; an empty --data-dir counts
    // as a missing value; and a path of the wrong kind is refused just like one that does not
    // exist.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames", "5", "--seconds", "1"}, "give --frames or --seconds, not both"},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 86400"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 86400"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 86400"},
        {{"--seconds", "1e30"}, "--seconds needs a number of seconds from 0 to 86400"},
        {{"--frames", "1.5"}, "--frames needs a whole number of frames"},
        {{"--safe-area", "nan,0"}, "--safe-area takes TOP,BOTTOM in canvas units, each 0 or more and together at most 640"},
        {{"--safe-area", "44"}, "--safe-area takes TOP,BOTTOM in canvas units, each 0 or more and together at most 640"},
        {{"--safe-area", "1e30,0"}, "--safe-area takes TOP,BOTTOM in canvas units, each 0 or more and together at most 640"},
        {{"--safe-area", "400,400"}, "--safe-area takes TOP,BOTTOM in canvas units, each 0 or more and together at most 640"},
        {{"--safe-area", "-10,0"}, "--safe-area takes TOP,BOTTOM in canvas units, each 0 or more and together at most 640"},
        {{"--resources", "/no/such/folder"}, "--resources: /no/such/folder is not a folder"},
        {{"--resources", GAME_SOURCE_DIR "/README.md"}, "--resources: " GAME_SOURCE_DIR "/README.md is not a folder"},
        {{"--level-file", "/no/such/level.json"}, "--level-file: /no/such/level.json is not a file"},
        {{"--level-file", GAME_SOURCE_DIR "/assets"}, "--level-file: " GAME_SOURCE_DIR "/assets is not a file"},
        {{"--window", "450"}, "--window takes WIDTHxHEIGHT, for example 450x800"},
        {{"--ads", "sometimes"}, "--ads takes fill, nofill or flaky"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--level-file"}, "--level-file needs a file"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0"},
        {{"--seed", "soon"}, "--seed needs a whole number from 0"},
        {{"--fast"}, "unknown option \"--fast\" (see --help)"},
    };
    for (const auto& c : cases) {
        std::string error;
        // New options and a new error text for each row, so nothing read or reported by an earlier
        // row can satisfy a later one.
        GameOptions game;
        EXPECT_FALSE(Parse(c.args, &error, game)) << c.args.front();
        EXPECT_EQ(error, c.error) << c.args.front();
    }
}

TEST(CommandLineTest, HelpListsTheEnginesAndTheGamesOptions) {
    GameOptions game;
    // The help is built from the same description of the game's options that parsing uses, so both
    // sets are expected in one text.
    const std::string help = CommandLineHelp(GameCommandLineFor(game));
    for (const char* option : {"--headless", "--lang", "--data-dir", "--resources", "--scene", "--level-file", "--play",
                               "--trace", "--screenshot", "--frames", "--seconds", "--dev", "--offline", "--ads",
                               "--safe-area", "--window", "--seed", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, RunLengthFollowsFramesSecondsAndTheScript) {
    // The expected triple is frames, seconds and whether the script's end stops the run, with -1
    // for no such limit. The rows show the precedence: a given --frames or --seconds wins even
    // over a script, then a script decides, then a headless run gets 10 seconds, and a window has
    // no limit. So "--frames 700" with a script gives {700, -1, false}, and the script's end does
    // not cut the run short.
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool script;
        RunLength expected;
    } cases[] = {
        {"headless alone: 10 s", {"--headless"}, false, {-1, 10, false}},
        {"headless with a script: until it ends", {"--headless"}, true, {-1, -1, true}},
        {"headless frames: exactly those", {"--headless", "--frames", "700"}, false, {700, -1, false}},
        {"headless seconds", {"--headless", "--seconds", "30"}, false, {-1, 30, false}},
        {"frames outlast the script", {"--headless", "--frames", "700"}, true, {700, -1, false}},
        {"a window with a script: until it ends", {}, true, {-1, -1, true}},
        {"a window alone runs until closed", {}, false, {-1, -1, false}},
        {"a window's seconds outlast the script", {"--seconds", "4"}, true, {-1, 4, false}},
        {"a window for some frames", {"--frames", "700"}, false, {700, -1, false}},
    };
    for (const auto& c : cases) {
        std::string error;
        // Parsed without the game's part, since the run length depends on the engine's options
        // alone.
        const auto options = ParseCommandLine(c.args, &error);
        ASSERT_TRUE(options) << error;
        // Whether there is a script is passed in separately, so the rows need no --play and no
        // script file.
        const RunLength length = RunLengthFor(*options, c.script);
        EXPECT_EQ(length.frames, c.expected.frames) << c.name;
        EXPECT_EQ(length.seconds, c.expected.seconds) << c.name;
        EXPECT_EQ(length.untilScriptEnds, c.expected.untilScriptEnds) << c.name;
    }
}

}  // namespace
