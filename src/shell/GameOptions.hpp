// The game's own command-line options, read through the engine's command line.
#pragma once
#include <filesystem>
#include <string>

#include "platform/CommandLine.hpp"

struct GameOptions {
    std::filesystem::path levelFile;  // --level-file: play this one Work 2 level file
    bool edit = false;                // --edit: open the level editor on editFile (a new level when empty)
    std::filesystem::path editFile;
    bool dev = false;                 // --dev: development build options
    bool offline = false;             // --offline: the network is unreachable
    std::string ads = "fill";         // --ads: how the simulated ad network answers
};

// The game's part of the command line, reading into `options` (which must outlive the parse).
GameCommandLine GameCommandLineFor(GameOptions& options);
