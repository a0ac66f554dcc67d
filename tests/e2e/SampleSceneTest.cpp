// The engine sample scene played headless through taps at screen points, as a player would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "e2e/RunScript.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/PlayScript.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Time.hpp"
#include "shell/EngineSample.hpp"
#include "shell/GameSetup.hpp"

namespace {

// Checks the game at two levels: the sample scene inside the test process, and the built program
// run as a child process through a shell. The fixture loads the scene into an engine of its own,
// and the tests step it with play scripts or single frames, then read the controller's counters,
// the active scene or the script's error text. The program tests build a command line, run it in a
// temporary folder and judge it by its exit status, its printed text and the files it writes. Each
// of them clears its folder first, so leftovers of an earlier run cannot satisfy a check.
class SampleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        // The clock is static state shared by the whole process, so it is reset before the scene
        // loads.
        Time::Reset();
        std::string errors;
        // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a
        // loaded scene.
        ASSERT_TRUE(engine.LoadSceneNow("Sample", &errors)) << errors;
    }
    // Runs a script to its end (at most 20 s of game time); returns its error, empty when it passed.
    std::string Play(const std::string& text) { return RunScript(engine, text, "test.play", 1200); }
    // Runs a play file of tests/e2e the same way.
    std::string PlayFile(const std::string& file) { return RunPlay(engine, file, "", 1200); }
    // Looks the object up on each call instead of keeping a pointer, because a scene load can
    // destroy it. Call it only while "Sample" is active: after the move to "Sample2" the lookup
    // gives null.
    EngineSample* Controller() { return engine.FindByName("Controller")->GetComponent<EngineSample>(); }
    Engine engine;
};

TEST_F(SampleSceneTest, TapFiresBindingThroughHitTest) {
    EXPECT_EQ(PlayFile("sample_taps.play"), "");
    EXPECT_EQ(Controller()->taps, 2) << "the miss at 0,0 hits no button";
}

TEST_F(SampleSceneTest, SequenceWaitsFollowGameTime) {
    EXPECT_EQ(PlayFile("sample_waits.play"), "");
}

TEST_F(SampleSceneTest, DelayedCallByNameRuns) {
    EXPECT_EQ(PlayFile("sample_delayed_call.play"), "");
}

TEST_F(SampleSceneTest, FixedStepsRunFiftyPerSecond) {
    // The count is taken relative to this value, so steps run before the script do not matter.
    const int before = Controller()->fixedSteps;
    EXPECT_EQ(Play("wait 2"), "");
    // Two seconds at 50 steps per second give 100; one step either way is allowed for where the
    // frame boundaries fall.
    EXPECT_NEAR(Controller()->fixedSteps - before, 100, 1);
}

TEST_F(SampleSceneTest, SceneLoadHappensAtEndOfFrameAndKeepsSurvivors) {
    GameObject* marker = engine.FindByName("Marker");
    ASSERT_NE(marker, nullptr);
    // Only the press is scripted. The release is sent by hand below, so no frame runs between the
    // click and the checks that the old scene is still there.
    EXPECT_EQ(Play("press NextButton"), "");
    engine.input().Release(engine.FindByName("NextButton")->transform.WorldCenter());  // the click requests the load
    EXPECT_EQ(engine.activeSceneName(), "Sample") << "nothing changes before the frame ends";
    EXPECT_NE(engine.FindByName("Controller"), nullptr);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.activeSceneName(), "Sample2");
    // Comparing addresses tells a kept object from a new one of the same name.
    EXPECT_EQ(engine.FindByName("Marker"), marker) << "the survivor is the same object";
    EXPECT_EQ(engine.FindByName("Controller"), nullptr);
}

TEST_F(SampleSceneTest, UnmetExpectNamesTheLine) {
    EXPECT_EQ(Play("frames 1\nexpect-scene Game"), "test.play:2: expected scene \"Game\", the active scene is \"Sample\"");
    EXPECT_EQ(Play("tap Nowhere"), "test.play:1: no active object named \"Nowhere\"");
}

TEST_F(SampleSceneTest, UnknownSceneChangesNothing) {
    Log::SetQuiet(true);
    engine.LoadScene("NoSuchScene");
    Log::SetQuiet(false);
    // Loads take effect at the end of a frame, so without this frame the check below would pass
    // even if a load were pending.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.activeSceneName(), "Sample");
}

// The real program, headless, from a play script to a trace file.
TEST(GameProgramTest, HeadlessRunWritesTrace) {
    const auto dir = std::filesystem::temp_directory_path() / "game-e2e-trace";
    std::filesystem::remove_all(dir);
    // The folder must exist before the command runs, since the shell opens err.txt there before it
    // starts the program.
    std::filesystem::create_directories(dir);
    const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --scene Sample --data-dir " + (dir / "data").string() +
                                " --play " + PlayPath("sample_tap_once.play") + " --trace " + (dir / "t.jsonl").string() +
                                " 2>" + (dir / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream trace(dir / "t.jsonl");
    std::stringstream text;
    text << trace.rdbuf();
    // These are plain substring searches, so they depend on the order and spacing of the keys in
    // the trace.
    EXPECT_NE(text.str().find(R"("kind":"scene","name":"Sample")"), std::string::npos);
    EXPECT_NE(text.str().find(R"("kind":"input","what":"tap")"), std::string::npos);
    EXPECT_NE(text.str().find("EngineSample: tap 1"), std::string::npos);

    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the program reads it.
    std::ofstream(dir / "bad.play") << "tap TapButton\nexpect-scene Elsewhere\n";
    const std::string bad = std::string(GAME_BINARY_DIR) + "/game --headless --scene Sample --data-dir " + (dir / "data").string() +
                            " --play " + (dir / "bad.play").string() + " 2>" + (dir / "err.txt").string();
    EXPECT_NE(std::system(bad.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    std::stringstream errText;
    errText << err.rdbuf();
    EXPECT_NE(errText.str().find("bad.play:2: expected scene \"Elsewhere\""), std::string::npos) << errText.str();
}

// The terminal shows errors only unless --verbose; the trace holds every log line either way.
TEST(GameProgramTest, TerminalShowsInfoLinesOnlyWhenVerbose) {
    const auto dir = std::filesystem::temp_directory_path() / "game-e2e-verbosity";
    std::filesystem::remove_all(dir);
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        // The first scene of a fresh run, where the publisher layer logs its start-up.
        const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --seconds 2 --data-dir " +
                                    (dir / "data").string() + " --trace " + (dir / "t.jsonl").string() +
                                    (verbose ? " --verbose" : "") + " 2>" + (dir / "err.txt").string();
        // The folder is made anew on each pass and removed at its end, so the second run also
        // starts without saved data.
        std::filesystem::create_directories(dir);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream trace(dir / "t.jsonl");
        std::stringstream traced;
        traced << trace.rdbuf();
        // Proves that an info line was logged at all; otherwise its absence from the terminal
        // would mean nothing.
        ASSERT_NE(traced.str().find(R"("kind":"log","level":"info")"), std::string::npos);
        std::ifstream err(dir / "err.txt");
        std::stringstream shown;
        shown << err.rdbuf();
        EXPECT_EQ(shown.str().find("[info]") != std::string::npos, verbose) << shown.str();
        std::filesystem::remove_all(dir);
    }
}

// --timings prints its two lines on standard output, and without it the program prints nothing there.
TEST(GameProgramTest, TimingsAreTheOnlyOutputAndOnlyWhenAskedFor) {
    const auto dir = std::filesystem::temp_directory_path() / "game-e2e-timings";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const bool asked : {true, false}) {
        const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --scene Sample --frames 30 --data-dir " +
                                    (dir / "data").string() + (asked ? " --timings" : "") + " >" + (dir / "out.txt").string() +
                                    " 2>" + (dir / "err.txt").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream out(dir / "out.txt");
        std::stringstream text;
        text << out.rdbuf();
        if (!asked) {
            EXPECT_EQ(text.str(), "");
            continue;
        }
        std::string first, fps;
        double firstMs = -1, framesPerSecond = -1;
        // A number that cannot be read leaves 0 or the initial -1, and both fail the
        // greater-than-zero checks below.
        text >> first >> firstMs >> fps >> framesPerSecond;
        EXPECT_EQ(first, "BENCH_FIRST_FRAME") << text.str();
        EXPECT_GT(firstMs, 0);
        EXPECT_EQ(fps, "BENCH_FPS") << text.str();
        EXPECT_GT(framesPerSecond, 0);
        // One more read must find only white space and reach the end; a further printed line would
        // leave eof unset.
        text >> first;
        EXPECT_TRUE(text.eof()) << "more than two lines: " << text.str();
    }
}

// Runs the program after a shell prefix; the exit status and what it printed on stderr (through a pipe,
// which no file size limit of the program touches).
std::pair<int, std::string> RunGame(const std::filesystem::path& dir, const std::string& prefix, const std::string& arguments) {
    // The order of the redirections matters: stderr is pointed at the pipe first, then stdout
    // alone is discarded. Reversed, both would go to /dev/null.
    const std::string command = prefix + std::string(GAME_BINARY_DIR) + "/game --headless --scene Sample --data-dir " +
                                (dir / "data").string() + " " + arguments + " 2>&1 >/dev/null";
    // The command is wrapped in single quotes, so neither the prefix nor the arguments may contain
    // one.
    FILE* pipe = ::popen(("sh -c '" + command + "'").c_str(), "r");
    std::string err;
    char buffer[4096];
    // Reads until the program closes its end, so long output cannot fill the pipe and block it.
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) err.append(buffer, got);
    const int status = ::pclose(pipe);
    // A death by signal maps to 128 plus its number, as shells report it: signal 11 gives 139.
    // Callers can then treat anything below 128 as a normal exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), err};
}

// Play scripts that are no files, and outputs that cannot be written whole, end the run with an error.
TEST(GameProgramTest, ScriptsThatAreNoFilesAndOutputsLostToAFullDiskAreErrors) {
    const auto dir = std::filesystem::temp_directory_path() / "game-e2e-surface";
    std::filesystem::remove_all(dir);
    // This creates a directory whose name merely looks like a script.
    std::filesystem::create_directories(dir / "folder.play");
    std::ofstream(dir / "s.play") << "frames 30\n";
    // A file size limit of 1 KiB stands in for a full disk; the process ignores the signal and sees the error.
    const std::string full = "trap \"\" XFSZ; ulimit -f 1; exec ";
    // The first two rows fail on the script itself and need no limit; /dev/zero never ends, so
    // reading it whole would never finish. The last two play a good script under the limit. An
    // ignored signal stays ignored across exec, so the oversized write returns an error instead of
    // killing the program.
    const struct {
        std::string prefix, arguments, error;
    } cases[] = {
        {"", "--play " + (dir / "folder.play").string(), "is a folder, not a file"},
        {"", "--play /dev/zero", "is not a regular file"},
        {full, "--play " + (dir / "s.play").string() + " --screenshot " + (dir / "shot.png").string(), "cannot write " + (dir / "shot.png").string()},
        {full, "--play " + (dir / "s.play").string() + " --trace " + (dir / "t.jsonl").string(), "cannot write the trace file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto [status, err] = RunGame(dir, c.prefix, c.arguments);
        EXPECT_NE(status, 0);
        EXPECT_LT(status, 128) << "the program died of a signal";
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png")) << "no half picture";
}

// A broken first scene stops the real program with the scene's errors, not a crash.
TEST(GameProgramTest, HostileFirstSceneEndsTheRunWithItsErrors) {
    const auto dir = std::filesystem::temp_directory_path() / "game-e2e-hostile";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "root/scenes");
    std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "tests/platform/fixtures/scenes/Hostile.json",
                               dir / "root/scenes/Hostile.json");
    // No --scene is passed below, so the run starts from this list, whose only entry is the broken
    // scene.
    std::ofstream(dir / "root/scenes/build.json") << R"({"scenes": ["Hostile"]})";
    const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --data-dir " + (dir / "data").string() +
                                " --resources " + (dir / "root").string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    // The exit code is meaningful only after a normal exit, so this is asserted before it is read.
    ASSERT_TRUE(WIFEXITED(status)) << "the program died of a signal";
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir / "err.txt");
    std::stringstream errText;
    errText << err.rdbuf();
    EXPECT_NE(errText.str().find("scene Hostile, object GameObject, field rotation: expected a number"), std::string::npos)
        << errText.str();
}

}  // namespace
