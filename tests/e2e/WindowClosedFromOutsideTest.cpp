// The real program in a window on a private X display: another program destroying the window, or cutting the
// game's connection to the display, ends the run as a normal quit: exit status 0, the store folded back, what
// the run stored there at the next start.
#include <gtest/gtest.h>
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

// An Xvfb server on a display number it picks itself.
class PrivateDisplay {
public:
    PrivateDisplay() {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        server_ = ::fork();
        if (server_ == 0) {
            ::close(pipeFds[0]);
            if (!::freopen("/dev/null", "w", stderr)) ::_exit(127);
            const std::string fd = std::to_string(pipeFds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        char number[16] = {};
        const ssize_t got = ::read(pipeFds[0], number, sizeof number - 1);
        ::close(pipeFds[0]);
        if (got > 0) name_ = ":" + std::string(number, number + got - (number[got - 1] == '\n' ? 1 : 0));
    }
    ~PrivateDisplay() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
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
            PrivateDisplay display;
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
                                      data_.string(), "--scene", "Opening", "--seconds", "60"});
            // Asks again until the window shows. The display is the test's own, so the game's is its only
            // window; a look-up by process was seen to miss it now and then.
            const std::string act =
                std::string("for i in $(seq 200); do window=$(xdotool search --classname '^game$' 2>/dev/null | "
                            "head -n 1); [ -n \"$window\" ] && break; sleep 0.1; done; [ -n \"$window\" ] && "
                            "sleep 2 && xdotool ") + c.xdotoolCommand + " \"$window\"";
            EXPECT_EQ(std::system(act.c_str()), 0) << "the game window did not appear";
            EXPECT_EQ(WaitAtMost(game, std::chrono::seconds(20)), 0) << Errors();
        }
        EXPECT_FALSE(fs::exists(data_ / "prefs.sqlite3-wal")) << "the store's log was not folded back";
        EXPECT_EQ(Run(Game({"--scene", "Sample", "--play", Script("check.play", "expect-pref FirstOpen 1\n").string()})), 0)
            << Errors();
    }
}

}  // namespace
