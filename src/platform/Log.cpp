// Developer log: standard error plus the trace.
#include "platform/Log.hpp"

#include <cstdio>
#include <string>

#include "platform/Trace.hpp"

namespace {
bool quietLog = false;

void Write(const char* level, std::string_view text) {
    if (!quietLog) std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
    Trace::Emit("log", {{"level", level}, {"text", text}});
}
}  // namespace

namespace Log {
void Info(std::string_view text) { Write("info", text); }
void Error(std::string_view text) { Write("error", text); }
void SetQuiet(bool quiet) { quietLog = quiet; }
}  // namespace Log
