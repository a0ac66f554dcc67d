// The real program in a window on a private X display: another program destroying the window, or cutting the
// game's connection to the display, ends the run as a normal quit: exit status 0, the store folded back, what
// the run stored there at the next start.
#include <gtest/gtest.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ProgramRun.hpp"

namespace {

namespace fs = std::filesystem;

// An Xvfb server of the test's own, on a number from the test's process id so that tests running at the same
// time do not meet; a number already taken moves on to the next.
class PrivateDisplay {
public:
    explicit PrivateDisplay(fs::path log) : log_(std::move(log)) {
        const int first = 200 + static_cast<int>(::getpid() % 2000) * 4;
        for (int number = first; number < first + 4 && name_.empty(); ++number) Start(number);
    }
    ~PrivateDisplay() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        if (answers_ >= 0) ::close(answers_);
    }
    const std::string& name() const { return name_; }

private:
    // Starts a server on `number`; it writes the number to the pipe once it answers, and ends at once when the
    // number is taken. The pipe stays open while the server runs: a server that writes its number again and
    // finds the pipe closed ends on the spot (seen under load).
    void Start(int number) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        const pid_t server = ::fork();
        if (server == 0) {
            ::close(pipeFds[0]);
            if (!::freopen(log_.c_str(), "a", stderr)) ::_exit(127);
            const std::string display = ":" + std::to_string(number);
            const std::string fd = std::to_string(pipeFds[1]);
            ::execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24",
                     "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        char answer[16] = {};
        ssize_t got = -1;
        do got = ::read(pipeFds[0], answer, sizeof answer - 1);
        while (got < 0 && errno == EINTR);
        if (got > 0) {
            server_ = server;
            answers_ = pipeFds[0];
            name_ = ":" + std::to_string(number);
            return;
        }
        ::close(pipeFds[0]);
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    }

    fs::path log_;
    pid_t server_ = -1;
    int answers_ = -1;  // the pipe's reading end
    std::string name_;
};

// Sets an environment variable for the programs this test starts, and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    static std::string Current(const char* name) {
        const char* value = ::getenv(name);
        return value ? value : "";
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class WindowClosedFromOutsideTest : public ProgramRun {
protected:
    // The exit status, or -1 when the program is still running after `limit` (it is then killed).
    static int WaitAtMost(pid_t child, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (::waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
};

TEST_F(WindowClosedFromOutsideTest, EndsAsANormalQuitWithTheStoreFoldedBack) {
    const struct {
        const char* name;
        const char* xdotoolCommand;
    } cases[] = {
        {"the window destroyed", "windowclose"},
        {"the connection to the display cut", "windowkill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_);
        fs::create_directories(data_);
        {
            PrivateDisplay display(dir_ / "xvfb.txt");
            ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
            const ScopedVariable onDisplay("DISPLAY", display.name());
            // No session bus here: without an address the video start-up forks a bus launcher, and a fork of a
            // program under the sanitizers can hang in the child.
            const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
            // The graphics driver keeps allocations to the end of the process; under the leak checker they are
            // not the game's to answer for.
            const ScopedVariable driverLeaks("LSAN_OPTIONS",
                                             ScopedVariable::Current("LSAN_OPTIONS") + ":detect_leaks=0");
            // The Work 1 opening stores its first viewing at once.
            const pid_t game = Start({std::string(GAME_BINARY_DIR) + "/game", "--lang", "en", "--data-dir",
                                      data_.string(), "--scene", "Opening", "--seconds", "120"});
            // Asks again until the window shows. The display is the test's own, so the game's is its only
            // window; a look-up by process was seen to miss it now and then. What the display holds is kept
            // for the failure message.
            const fs::path windows = dir_ / "windows.txt";
            const std::string act =
                std::string("for i in $(seq 600); do window=$(xdotool search --classname '^game$' 2>/dev/null | "
                            "head -n 1); [ -n \"$window\" ] && break; sleep 0.1; done; xwininfo -root -tree > ") +
                windows.string() + " 2>&1; [ -n \"$window\" ] && sleep 2 && xdotool " + c.xdotoolCommand +
                " \"$window\"";
            EXPECT_EQ(std::system(act.c_str()), 0)
                << "the game window did not appear; the display holds:\n" << ReadFile(windows).value_or("")
                << "the display server said:\n" << ReadFile(dir_ / "xvfb.txt").value_or("") << Errors();
            EXPECT_EQ(WaitAtMost(game, std::chrono::seconds(60)), 0) << Errors();
        }
        EXPECT_FALSE(fs::exists(data_ / "prefs.sqlite3-wal")) << "the store's log was not folded back";
        EXPECT_EQ(Run(Game({"--scene", "Sample", "--play", Script("check.play", "expect-pref FirstOpen 1\n").string()})), 0)
            << Errors();
    }
}

}  // namespace
