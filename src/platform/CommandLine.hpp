// The game's command line.
#pragma once
#include <cstdint>
#include <filesystem>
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
    std::filesystem::path levelFile;
    std::filesystem::path play;
    std::filesystem::path trace;
    std::filesystem::path screenshot;
    int frames = -1;
    float seconds = -1;
    bool dev = false;
    bool offline = false;
    std::string ads = "fill";
    std::optional<SafeArea> safeArea;
    int windowWidth = 450, windowHeight = 800;
    bool help = false;
};

// Parses the arguments; on a mistake returns nothing and says what is wrong in `error`.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
const char* CommandLineHelp();

// How long a run goes on: `frames` frames and `seconds` of game time (negative: no such limit), and
// whether the end of the play script ends it. Headless without --frames or --seconds: until the script
// ends, else 10 s.
struct RunLength {
    int64_t frames = -1;
    double seconds = -1;
    bool untilScriptEnds = false;
};
RunLength RunLengthFor(const AppOptions& options, bool hasScript);
