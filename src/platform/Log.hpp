// Developer log with information and error levels; every line also goes to the trace.
#pragma once
#include <string_view>

namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);
// The terminal shows errors only unless verbose (--verbose), which adds every information line.
void SetVerbose(bool verbose);
bool verbose();
// Silences standard error output (tests that provoke errors on purpose); the trace still gets every line.
void SetQuiet(bool quiet);
}  // namespace Log
