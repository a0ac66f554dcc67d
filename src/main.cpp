// Entry point: the command line, then the run in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "editor/EditorSetup.hpp"
#include "platform/App.hpp"
#include "platform/CommandLine.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    GameOptions game;
    const GameCommandLine gameLine = GameCommandLineFor(game);
    auto options = ParseCommandLine(args, &error, gameLine);
    if (!options) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLineHelp(gameLine).c_str(), stdout);
        return 0;
    }
    RegisterGameTypes();
    RegisterWork1Types();
    // The editor's panels sit beside the canvas: a wider window unless one was asked for.
    if (game.edit && options->windowWidth == 450 && options->windowHeight == 800) {
        options->windowWidth = 1400;
        options->windowHeight = 900;
    }
    GameHooks hooks = MakeGameHooks(game);
    MirvoEditor::AddLevelEditor(hooks, game);
    return RunApp(*options, hooks);
}
