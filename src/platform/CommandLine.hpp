// The run's command line: the engine's options here, the game's through a GameCommandLine.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.hpp"

struct AppOptions {
    bool headless = false;
    std::string lang;
    std::filesystem::path dataDir;
    std::vector<std::filesystem::path> resources;
    std::string scene;
    std::filesystem::path play;
    std::filesystem::path trace;
    std::filesystem::path screenshot;
    int frames = -1;
    float seconds = -1;
    std::optional<SafeArea> safeArea;
    int windowWidth = 450, windowHeight = 800;
    bool verbose = false;
    bool timings = false;
    bool help = false;
    std::optional<uint32_t> seed;  // --seed: where the run's random numbers start
};

// The game's part of the command line: every argument the engine does not know goes to it.
struct GameCommandLine {
    std::string help;  // its lines of --help, each ending in a line break
    // Reads the option at args[i] with its values, leaving `i` at its last value. False when the option
    // is not the game's either; a wrong value of the game's option sets `error` instead.
    std::function<bool(const std::vector<std::string>& args, size_t& i, std::string& error)> read;
};

// Parses the arguments, the game's ones through `game`; on a mistake returns nothing and says what is
// wrong in `error`.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error,
                                           const GameCommandLine& game = {});
// The engine's options and then the game's.
std::string CommandLineHelp(const GameCommandLine& game = {});

// How long a run goes on: `frames` frames and `seconds` of game time (negative: no such limit), and
// whether the end of the play script ends it. Without --frames or --seconds: until the script ends, in a
// window as headless; else headless 10 s, a window until it is closed.
struct RunLength {
    int64_t frames = -1;
    double seconds = -1;
    bool untilScriptEnds = false;
};
RunLength RunLengthFor(const AppOptions& options, bool hasScript);
