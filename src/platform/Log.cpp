// Developer log: standard error (errors, or every line when verbose) plus the trace (every line).
#include "platform/Log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/CrashReport.hpp"
#include "platform/Trace.hpp"

namespace {
bool quietLog = false;
bool verboseLog = false;

void Write(const char* level, bool shownByDefault, std::string_view text) {
    // Lines come from other threads too (a sound device opening, data read while the window opens).
    static std::mutex writing;
    const std::lock_guard<std::mutex> lock(writing);
    if (!quietLog && (shownByDefault || verboseLog))
        std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
    Trace::Emit("log", {{"level", level}, {"text", text}});
    CrashReport::Remember(level, text);
}
}  // namespace

namespace Log {
void Info(std::string_view text) { Write("info", false, text); }
void Error(std::string_view text) { Write("error", true, text); }
void SetVerbose(bool verbose) { verboseLog = verbose; }
bool verbose() { return verboseLog; }
void SetQuiet(bool quiet) { quietLog = quiet; }
}  // namespace Log
