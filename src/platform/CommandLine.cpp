// Command-line parsing.
#include "platform/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/RectTransform.hpp"
#include "platform/Time.hpp"

namespace {

// The whole text must be the number: "12x" stops at the x and fails, though out already holds 12
// by then. Empty text, a leading space or plus sign, and a value too large for an int fail as
// well.
bool ToInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// A finite number ("inf" seconds would never end a headless run).
bool ToFloat(const std::string& s, float& out) {
    // from_chars also reads "inf" and "nan" as floats, so the isfinite test is what turns them
    // away.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The help text states this length as "10 s"; change both together.
constexpr double kDefaultHeadlessSeconds = 10.0;

}  // namespace

std::string CommandLineHelp(const GameCommandLine& game) {
    // The game's own option lines go in just before --help. Nothing is added after them, so
    // game.help must end with a line break unless it is empty.
    return "usage: game [options]\n"
           "  --headless              no window and no sound device; a fixed frame time\n"
           "  --lang L                system language: ja, en, zh-Hans, zh-Hant, ko, zh, or another locale (fr)\n"
           "  --data-dir DIR          where the save file and the settings store live\n"
           "  --resources DIR         a resource root searched before the built-in ones (repeatable)\n"
           "  --scene NAME            start at this scene\n"
           "  --play SCRIPT           run a play script\n"
           "  --trace FILE            write the JSON-lines trace\n"
           "  --screenshot FILE       write a PNG of the last frame\n"
           "  --frames N | --seconds S   run this long (headless default: until the script ends, else 10 s)\n"
           "  --safe-area TOP,BOTTOM  canvas units hidden by a notch at the top and bottom\n"
           "  --window WxH            window size (default 450x800)\n"
           "  --verbose               every log line on the terminal (by default errors only)\n"
           "  --timings               print BENCH_FIRST_FRAME <ms> at the first frame, BENCH_SCENE_CHANGE\n"
           "                          <from> <to> <ms> at each scene change, BENCH_FPS <fps> at exit\n"
           "  --seed N                where the run's random numbers start (headless default: always the same)\n" +
           game.help + "  --help                  this text\n";
}

// Reads the arguments from left to right and stops at the first error. A repeated option
// overwrites its earlier value, except --resources, which adds a folder each time. --help only
// sets its flag: the arguments after it are still checked and can still fail.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error,
                                           const GameCommandLine& game) {
    AppOptions o;
    auto fail = [&](const std::string& message) -> std::optional<AppOptions> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--lang --headless" sets the language
        // to "--headless". Advancing i keeps the loop from reading the value again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--timings") o.timings = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--lang") { if (!value(o.lang)) return fail("--lang needs a language"); }
        else if (a == "--data-dir") { if (!value(v) || v.empty()) return fail("--data-dir needs a folder"); o.dataDir = v; }
        else if (a == "--resources") {
            if (!value(v)) return fail("--resources needs a folder");
            std::error_code ec;
            // With the error code passed in, a path that cannot be examined counts as no folder
            // instead of throwing.
            if (!std::filesystem::is_directory(v, ec)) return fail("--resources: " + v + " is not a folder");
            o.resources.emplace_back(v);
        }
        else if (a == "--scene") { if (!value(o.scene)) return fail("--scene needs a scene name"); }
        else if (a == "--play") { if (!value(v)) return fail("--play needs a script file"); o.play = v; }
        else if (a == "--trace") { if (!value(v)) return fail("--trace needs a file"); o.trace = v; }
        else if (a == "--screenshot") { if (!value(v)) return fail("--screenshot needs a file"); o.screenshot = v; }
        else if (a == "--frames") {
            // Zero is a valid count. Negative numbers are refused because further down a negative
            // value means that no limit was given.
            if (!value(v) || !ToInt(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number of frames");
        } else if (a == "--seconds") {
            if (!value(v) || !ToFloat(v, o.seconds) || o.seconds < 0 || o.seconds > Time::longestWait)
                return fail("--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<int>(Time::longestWait)));
        } else if (a == "--seed") {
            // Read as a signed int, so the largest seed is the largest int and the cast below
            // cannot change the value.
            int seed = 0;
            if (!value(v) || !ToInt(v, seed) || seed < 0) return fail("--seed needs a whole number from 0");
            o.seed = static_cast<uint32_t>(seed);
        } else if (a == "--safe-area") {
            // The text is split at its first comma: "40,20" gives top 40 and bottom 20, while
            // "40,20,5" fails because "20,5" is not a number.
            SafeArea area;
            // Notches hide a strip at each end; at least half the canvas stays in view.
            if (!value(v) || v.find(',') == std::string::npos || !ToFloat(v.substr(0, v.find(',')), area.top) ||
                !ToFloat(v.substr(v.find(',') + 1), area.bottom) || area.top < 0 || area.bottom < 0 ||
                area.top + area.bottom > kCanvasSize.y / 2)
                return fail("--safe-area takes TOP,BOTTOM in canvas units, each 0 or more and together at most " +
                            std::to_string(static_cast<int>(kCanvasSize.y / 2)));
            o.safeArea = area;
        } else if (a == "--window") {
            // Looks ahead for the x before value() advances i; afterwards i + 1 would point past
            // the size. For "450x800" x is 3, which gives width 450 and height 800.
            const auto x = (i + 1 < args.size()) ? args[i + 1].find('x') : std::string::npos;
            if (!value(v) || x == std::string::npos || !ToInt(v.substr(0, x), o.windowWidth) ||
                !ToInt(v.substr(x + 1), o.windowHeight) || o.windowWidth < 50 || o.windowHeight < 50)
                return fail("--window takes WIDTHxHEIGHT, for example 450x800");
        } else {
            // The game's reader is asked only about arguments that match no option above. Its
            // error text is tested before its result, so an option it knows but whose value it
            // rejects gets its own message, not "unknown option".
            std::string gameError;
            const bool known = game.read && game.read(args, i, gameError);
            if (!gameError.empty()) return fail(gameError);
            if (!known) return fail("unknown option \"" + a + "\" (see --help)");
        }
    }
    // Tested after the loop, so the two options clash in whichever order they were given.
    if (o.frames >= 0 && o.seconds >= 0) return fail("give --frames or --seconds, not both");
    return o;
}

// A limit from the command line wins over the script's end, and the script's end over the headless
// default. With --headless, --play and --seconds 5 the length is 5 seconds; with --headless alone
// it is kDefaultHeadlessSeconds. A windowed run with neither limit nor script gets no end from
// here.
RunLength RunLengthFor(const AppOptions& options, bool hasScript) {
    RunLength length;
    length.frames = options.frames;
    length.seconds = options.seconds;
    const bool limited = options.frames >= 0 || options.seconds >= 0;
    if (!limited && hasScript) length.untilScriptEnds = true;
    else if (!limited && options.headless) length.seconds = kDefaultHeadlessSeconds;
    return length;
}
