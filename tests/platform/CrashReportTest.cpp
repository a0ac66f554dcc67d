// The crash report: a child process that dies of a fatal signal leaves a report with the signal, a
// backtrace and its last log lines; the next start moves it aside and names it.
#include "platform/CrashReport.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing report fails the text checks
// in the test instead of stopping it.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One fatal signal: the name becomes part of the test's name, and signalLine is the text the
// report must hold, with number and name.
struct CrashCase {
    const char* name;
    int signal;
    const char* signalLine;
};

class CrashReportTest : public ::testing::TestWithParam<CrashCase> {
protected:
    // The process id keeps test runs at the same time apart. The folder is made before the death
    // tests fork, so the child writes where the parent reads.
    CrashReportTest() : folder(fs::temp_directory_path() / ("crash-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
    }
    // The children end by a signal or by std::exit, and neither unwinds the test object. Only the
    // parent removes the folder, after it has read the report.
    ~CrashReportTest() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_P(CrashReportTest, FatalSignalLeavesAReportThatTheNextStartNames) {
    const CrashCase& c = GetParam();
    // The block runs in a child process. KilledBySignal asks that the child die of the signal
    // itself, so the handler may not turn the crash into an ordinary exit after writing the
    // report.
    EXPECT_EXIT(
        {
            Log::SetQuiet(true);
            CrashReport::Install(folder, {{"attribute-name", "attribute-value"}}, "StartupScript");
            for (int i = 0; i < CrashReport::kRememberedLines + 5; ++i) Log::Info("line " + std::to_string(i));
            Log::Error("the last words");
            if (c.signal == SIGABRT) std::abort();
            std::raise(c.signal);
        },
        ::testing::KilledBySignal(c.signal), "");
    const std::string report = ReadAll(folder / CrashReport::kFileName);
    EXPECT_NE(report.find("crash report of StartupScript\nattribute-name: attribute-value\n"), std::string::npos) << report;
    EXPECT_NE(report.find(c.signalLine), std::string::npos) << report;
    EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << report;
    EXPECT_NE(report.find("[error] the last words\n"), std::string::npos) << report;
    EXPECT_NE(report.find("[info] line 44\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("[info] line 5\n"), std::string::npos) << "only the last lines: " << report;

    // The next start, in a process of its own so this one keeps its handlers.
    EXPECT_EXIT(
        {
            const fs::path previous = CrashReport::Install(folder, {}, "StartupScript");
            std::exit(previous == folder / "crash-report-1.txt" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The child could only answer through its exit code, so the files are checked here: the report
    // has left its first name, and its text arrived unchanged under the numbered one.
    EXPECT_FALSE(fs::exists(folder / CrashReport::kFileName));
    EXPECT_EQ(ReadAll(folder / "crash-report-1.txt"), report);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashReportTest,
                         ::testing::Values(CrashCase{"Segfault", SIGSEGV, "signal: 11 SIGSEGV"},
                                           CrashCase{"Abort", SIGABRT, "signal: 6 SIGABRT"},
                                           CrashCase{"ArithmeticError", SIGFPE, "signal: 8 SIGFPE"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
