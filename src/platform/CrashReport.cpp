// Fatal-signal handlers that write the crash report with async-signal-safe calls only: everything they
// need (the file's path, the report's head, the last log lines) is prepared in fixed buffers beforehand.
#include "platform/CrashReport.hpp"

// The browser build has neither backtrace() nor an alternate signal stack: a crash there stops the page,
// which says so, and the browser's console shows the stack.
#ifndef __EMSCRIPTEN__
#include <execinfo.h>
#endif
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <system_error>
#include <vector>

namespace CrashReport {

namespace {

// Includes the level, the brackets and the terminating zero, so a longer line is cut to 239
// characters.
constexpr size_t kLineBytes = 240;
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// These stay process-wide rather than in the run state: a signal handler may touch only memory that exists
// at any moment of the process, needs no lock and no allocation, and outlives every run.
struct Prepared {
    char path[4096] = {};
    char head[2048] = {};
    std::array<std::array<char, kLineBytes>, kRememberedLines> lines{};
    std::atomic<unsigned> next{0};  // lines written so far; the oldest kept is next - kRememberedLines
};
Prepared prepared;
#ifndef __EMSCRIPTEN__
std::array<char, 64 * 1024> alternateStack;  // the handler runs here, so a stack overflow still reports
#endif
// Set once and never cleared. A different fatal signal raised while the report is being written
// enters the handler again; it then skips the report and goes straight to dying.
volatile sig_atomic_t handling = 0;

// write() may take only part of the text, so it goes on from where the last call stopped. An error
// ends this text quietly, as there is nobody to tell inside a handler.
void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

// Formats by hand because printf is not async-signal-safe. Digits are filled in from the end of
// the buffer: 11 lands in digits[21] and digits[22], before the zero in digits[23], and printing
// starts at 21.
void PutNumber(int fd, long value) {
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    const bool negative = value < 0;
    unsigned long n = negative ? static_cast<unsigned long>(-value) : static_cast<unsigned long>(value);
    do {
        digits[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 1);
    if (negative) digits[--i] = '-';
    Put(fd, digits + i);
}

// Fixed strings, since strsignal is not async-signal-safe.
const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGABRT: return "SIGABRT (abort)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        default: return "unknown";
    }
}

void OnFatalSignal(int signal) {
    if (!handling) {
        handling = 1;
        // A new file only: whatever holds the name (a report that could not be moved aside, a link
        // leading out of the folder, a pipe) is left alone.
        const int fd = ::open(prepared.path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            Put(fd, prepared.head);
            Put(fd, "signal: ");
            PutNumber(fd, signal);
            Put(fd, " ");
            Put(fd, SignalName(signal));
            Put(fd, "\nbacktrace:\n");
#ifndef __EMSCRIPTEN__
            void* frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
#endif
            Put(fd, "last log lines:\n");
            const unsigned written = prepared.next.load(std::memory_order_acquire);
            const unsigned first = written > kRememberedLines ? written - kRememberedLines : 0;
            for (unsigned i = first; i < written; ++i) {
                Put(fd, prepared.lines[i % kRememberedLines].data());
                Put(fd, "\n");
            }
            ::close(fd);
        }
    }
    // Die of the signal as without the handler (the handler was reset on entry).
    ::raise(signal);
}

// Cuts text that does not fit and always ends it with a zero. The capacity must be at least 1.
void Copy(char* into, size_t capacity, std::string_view text) {
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(into, text.data(), n);
    into[n] = '\0';
}

}  // namespace

// Calls must not overlap: the index is read here and stored at the end, so two at once would write
// to the same slot.
void Remember(std::string_view level, std::string_view text) {
    const unsigned index = prepared.next.load(std::memory_order_relaxed);
    std::array<char, kLineBytes>& line = prepared.lines[index % kRememberedLines];
    // "[level] text", cut to the line's size, without allocating.
    size_t at = 0;
    for (std::string_view piece : {std::string_view("["), level, std::string_view("] "), text}) {
        // Keeps one byte for the terminating zero. After "[", a five-letter level and "] " 8 bytes
        // are used, leaving 231 for the text; once the line is full the remaining pieces copy
        // nothing.
        const size_t n = std::min(piece.size(), line.size() - 1 - at);
        std::memcpy(line.data() + at, piece.data(), n);
        at += n;
    }
    line[at] = '\0';
    // Counted only after the line is complete, so a crash halfway through does not report it as
    // the newest line.
    prepared.next.store(index + 1, std::memory_order_release);
}

namespace {

// The n of "crash-report-<n>.txt", or 0 for any other name.
long long ReportNumber(const std::string& name) {
    constexpr std::string_view prefix = "crash-report-", suffix = ".txt";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 15 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoll(digits);
}

// Moves the last run's report to the next number and removes all but the newest kKeptReports.
std::filesystem::path KeepPreviousReport(const std::filesystem::path& folder, const std::filesystem::path& report) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(report, ec))) return {};
    std::vector<long long> numbers;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const long long n = ReportNumber(it->path().filename().string())) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    const auto name = [&](long long n) { return folder / ("crash-report-" + std::to_string(n) + ".txt"); };
    const std::filesystem::path aside = name(numbers.empty() ? 1 : numbers.back() + 1);
    std::filesystem::rename(report, aside, ec);
    if (ec) return report;
    // The one just moved and the newest before it stay.
    for (size_t i = 0; i + kKeptReports - 1 < numbers.size(); ++i) std::filesystem::remove(name(numbers[i]), ec);
    return aside;
}

}  // namespace

std::filesystem::path Install(const std::filesystem::path& folder, const std::map<std::string, std::string>& attributes,
                              std::string_view clientName) {
    const std::filesystem::path report = folder / kFileName;
    const std::filesystem::path previous = KeepPreviousReport(folder, report);
    Copy(prepared.path, sizeof prepared.path, report.string());
    std::string head = "crash report of " + std::string(clientName) + "\n";
    for (const auto& [name, value] : attributes) head += name + ": " + value + "\n";
    Copy(prepared.head, sizeof prepared.head, head);

    // backtrace() loads its unwinder on first use, which may allocate: done now, not in the handler.
#ifndef __EMSCRIPTEN__
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    ::sigaltstack(&stack, nullptr);
#endif
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
    return previous;
}

}  // namespace CrashReport
