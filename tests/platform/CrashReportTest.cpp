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
#include <vector>

#include "platform/Log.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty text, so a missing report shows up as a failed
// comparison and not as an exception.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name becomes the suffix of the generated test, and signalLine is the text the report must
// contain for that signal.
struct CrashCase {
    const char* name;
    int signal;
    const char* signalLine;
};

class CrashReportFolderTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder.
    CrashReportFolderTest() : folder(fs::temp_directory_path() / ("crash-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
    }
    // The child processes below end by a signal or by std::exit, and neither destroys the fixture,
    // so the folder survives them and the parent removes it.
    ~CrashReportFolderTest() override { fs::remove_all(folder); }
    fs::path folder;
};

// Adds the parameter through WithParamInterface because the folder fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class CrashReportTest : public CrashReportFolderTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashReportTest, FatalSignalLeavesAReportThatTheNextStartNames) {
    const CrashCase& c = GetParam();
    // The block runs in a child process. KilledBySignal wants the child to die of the signal
    // itself, so after writing the report the handler must still let the signal end the process; a
    // tidy exit would fail here.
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
    // The report is moved, not copied, which frees the name for the next crash.
    EXPECT_FALSE(fs::exists(folder / CrashReport::kFileName));
    EXPECT_EQ(ReadAll(folder / "crash-report-1.txt"), report);
}

// Reports are numbered on past the newest one kept, so none is overwritten, and only the newest few stay.
TEST_F(CrashReportFolderTest, TheNextStartKeepsTheNewestReportsAndNumbersOn) {
    // The new number is the highest one kept plus 1, so with 2 and 5 it is 6 and the gap stays.
    // Eleven old reports and the new one make twelve, of which the ten newest stay: 1 and 2 go.
    // The last row needs numbers compared as numbers, since as text "10000" sorts before "9999".
    const struct {
        const char* name;
        std::vector<int> before;
        int moved;
        std::vector<int> after;
    } cases[] = {
        {"the first report", {}, 1, {1}},
        {"a gap in the numbers", {2, 5}, 6, {2, 5, 6}},
        {"more than are kept", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"the highest number of the old scheme", {9999}, 10000, {9999, 10000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto report = [&](int n) { return folder / ("crash-report-" + std::to_string(n) + ".txt"); };
        for (const int n : c.before) std::ofstream(report(n)) << "report " << n;
        std::ofstream(folder / CrashReport::kFileName) << "the last crash";
        // It has the prefix and the ending of a kept report but no number, so it must be neither
        // counted nor deleted.
        std::ofstream(folder / "crash-report-notes.txt") << "not a report";
        // Install runs in a child so that this process keeps its own signal handlers; the exit
        // code carries back whether the returned path was the expected one.
        EXPECT_EXIT(std::exit(CrashReport::Install(folder, {}, "StartupScript") == report(c.moved) ? 0 : 1),
                    ::testing::ExitedWithCode(0), "");
        std::vector<int> numbers;
        // Looks one past the highest number expected, 10000, so a report numbered too far by one
        // is noticed as well.
        for (int n = 1; n <= 10001; ++n)
            if (fs::exists(report(n))) numbers.push_back(n);
        EXPECT_EQ(numbers, c.after);
        EXPECT_EQ(ReadAll(report(c.moved)), "the last crash");
        EXPECT_TRUE(fs::exists(folder / "crash-report-notes.txt"));
    }
}

// A link in the report's place, even one leading nowhere, is never written through.
TEST_F(CrashReportFolderTest, ACrashNeverWritesThroughALinkNamedAsTheReport) {
    const fs::path outside = folder.string() + "-outside";
    fs::create_directories(outside);
    // The target does not exist but its folder does, so opening the link for writing would create
    // the file, and that is what the check below looks for.
    fs::create_symlink(outside / "written-here.txt", folder / CrashReport::kFileName);
    EXPECT_EXIT(
        {
            CrashReport::Install(folder, {}, "StartupScript");
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    EXPECT_FALSE(fs::exists(outside / "written-here.txt"));
    // The link itself stays in place too, and the process still died of its signal although it
    // could not write a report there.
    EXPECT_TRUE(fs::is_symlink(folder / CrashReport::kFileName));
    // This folder lies beside the fixture's, whose destructor does not reach it.
    fs::remove_all(outside);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashReportTest,
                         ::testing::Values(CrashCase{"Segfault", SIGSEGV, "signal: 11 SIGSEGV"},
                                           CrashCase{"Abort", SIGABRT, "signal: 6 SIGABRT"},
                                           CrashCase{"ArithmeticError", SIGFPE, "signal: 8 SIGFPE"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
