// The crash report: on a fatal signal (a crash, an abort) the program writes a report file with the
// signal, a backtrace and the last log lines to the data folder, using only what is safe inside a signal
// handler, then dies of the signal as it would have. The next start moves that report aside and says
// where it is.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace CrashReport {

inline constexpr std::string_view kFileName = "crash-report.txt";
inline constexpr int kRememberedLines = 40;
inline constexpr size_t kKeptReports = 10;

// Installs the handlers for the process; `attributes` and `clientName` head every report. Returns the
// previous run's report after moving it to "crash-report-<n>.txt" (n one past the newest kept; only the
// newest kKeptReports are kept), or an empty path when there was none.
std::filesystem::path Install(const std::filesystem::path& folder, const std::map<std::string, std::string>& attributes,
                              std::string_view clientName);
// Keeps a log line for the next report (the log calls it for every line).
void Remember(std::string_view level, std::string_view text);

}  // namespace CrashReport
