// Reading the game's options.
#include "shell/GameOptions.hpp"

#include <filesystem>
#include <system_error>

GameCommandLine GameCommandLineFor(GameOptions& options) {
    GameCommandLine line;
    line.help =
        "  --level-file FILE       play this one Work 2 level file\n"
        "  --edit [FILE]           edit a Work 2 level file in the level editor (a new one when absent)\n"
        "  --dev                   development build options (debug console)\n"
        "  --offline               the network is unreachable\n"
        "  --ads fill|nofill|flaky how the simulated ad network answers\n";
    // Handles the argument at i and returns true if the option is known, even when its value is
    // bad and error is filled; false means the argument is not one of these. A value that is
    // accepted moves i onto itself, so the next step does not read it as an option.
    line.read = [&options](const std::vector<std::string>& args, size_t& i, std::string& error) {
        const std::string& a = args[i];
        // Guards each use of args[i + 1]: for the last of three arguments, i is 2 and 3 < 3 is
        // false.
        const bool hasValue = i + 1 < args.size();
        if (a == "--dev") {
            options.dev = true;
        } else if (a == "--offline") {
            options.offline = true;
        } else if (a == "--level-file") {
            // With an error code the file test does not throw; a path that cannot be examined is
            // reported as not a file.
            std::error_code ec;
            if (!hasValue) error = "--level-file needs a file";
            else if (!std::filesystem::is_regular_file(args[i + 1], ec)) error = "--level-file: " + args[i + 1] + " is not a file";
            else options.levelFile = args[++i];
        } else if (a == "--edit") {
            options.edit = true;
            // "--edit --dev" leaves editFile empty and --dev is read next, while "--edit a.json"
            // takes the file.
            if (hasValue && args[i + 1].rfind("--", 0) != 0) options.editFile = args[++i];
        } else if (a == "--ads") {
            // A missing value becomes empty and fails the same test as a wrong one.
            const std::string mode = hasValue ? args[i + 1] : "";
            if (mode != "fill" && mode != "nofill" && mode != "flaky") error = "--ads takes fill, nofill or flaky";
            else options.ads = args[++i];
        } else {
            return false;
        }
        return true;
    };
    return line;
}
