// The monkey player: seeded random taps, drags and waits over every scene of the build list, each scene a
// headless run of the game from a fresh data folder. A scene fails on a crash, a sanitizer report, an
// error line it is not expected to log, a flow lock held longer than the bound, or a run that stops
// answering (it does not finish its actions in time).
//
// monkey --game PATH --build-list FILE --work DIR [--actions N] [--seed S] [--flow-bound SECONDS]
//        [--timeout SECONDS] [--expected FILE] [--scene NAME]...
// The expected-errors file has one "SCENE: TEXT" a line ("*" for every scene): an error line holding TEXT
// is expected while that scene is the active one. Exits 0 when every scene passed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path game, buildList, work, expected;
    long actions = 2000;
    uint64_t seed = 1;
    double flowBound = 30;  // game seconds
    double timeout = 300;   // wall seconds a scene may take before it counts as no longer answering
    std::vector<std::string> scenes;
};

struct Expected {
    std::string scene, text;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A point on the reference canvas (720 x 1280, origin at the centre), now and then just off it.
std::string Point(std::mt19937_64& random) {
    std::uniform_real_distribution<double> x(-380, 380), y(-660, 660);
    char text[48];
    std::snprintf(text, sizeof text, "%.0f,%.0f", x(random), y(random));
    return text;
}

std::string Script(long actions, std::mt19937_64& random) {
    std::string script = "# monkey\n";
    // Mostly quick actions (a few frames each), with drags and waits now and then.
    std::uniform_int_distribution<int> kind(0, 99);
    for (long i = 0; i < actions; ++i) {
        const int k = kind(random);
        if (k < 55) {
            script += "tap " + Point(random) + "\n";
        } else if (k < 75) {
            script += "press " + Point(random) + "\nmove " + Point(random) + "\nrelease " + Point(random) + "\n";
        } else if (k < 80) {
            script += "drag " + Point(random) + " " + Point(random) + "\n";
        } else if (k < 95) {
            script += "frames " + std::to_string(1 + random() % 5) + "\n";
        } else {
            char text[32];
            std::snprintf(text, sizeof text, "wait %.2f\n", 0.1 + static_cast<double>(random() % 90) / 100.0);
            script += text;
        }
    }
    return script;
}

// Runs the game; its exit status, or -1 when it had to be stopped.
int Run(const std::vector<std::string>& args, const fs::path& errFile, double timeout) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::FILE* err = std::freopen(errFile.c_str(), "w", stderr);
        if (!err) ::_exit(127);
        if (!std::freopen("/dev/null", "w", stdout)) ::_exit(127);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    for (;;) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Plays one scene; the problems found, empty when it passed.
std::vector<std::string> PlayScene(const Options& o, const std::string& scene, const std::vector<Expected>& expected) {
    const fs::path dir = o.work / scene;
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937_64 random(o.seed ^ std::hash<std::string>{}(scene));
    std::ofstream(dir / "monkey.play") << Script(o.actions, random);
    const std::vector<std::string> args = {o.game.string(), "--headless", "--scene", scene, "--data-dir",
                                           (dir / "data").string(), "--play", (dir / "monkey.play").string(),
                                           "--trace", (dir / "trace.jsonl").string()};
    const int status = Run(args, dir / "stderr.txt", o.timeout);

    std::vector<std::string> problems;
    const std::string err = ReadText(dir / "stderr.txt");
    if (status == -1) problems.push_back("stopped answering: the actions did not finish within " + std::to_string(o.timeout) + " s");
    else if (WIFSIGNALED(status)) problems.push_back("crashed with signal " + std::to_string(WTERMSIG(status)));
    else if (WEXITSTATUS(status) != 0) problems.push_back("exited with " + std::to_string(WEXITSTATUS(status)));
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"}) {
        if (err.find(report) != std::string::npos) problems.push_back(std::string("sanitizer report (") + report + ")");
    }

    std::ifstream trace(dir / "trace.jsonl");
    double lockedAt = -1, last = 0;
    long lines = 0;
    std::string active = scene;  // the scene the expected errors are looked up for
    for (std::string line; std::getline(trace, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) {
            problems.push_back("trace line " + std::to_string(lines + 1) + " is not JSON");
            continue;
        }
        ++lines;
        last = j.value("t", last);
        const std::string kind = j.value("kind", "");
        if (kind == "scene") {
            active = j.value("name", active);
        } else if (kind == "log" && j.value("level", "") == "error") {
            const std::string text = j.value("text", "");
            bool known = false;
            for (const Expected& e : expected)
                if ((e.scene == "*" || e.scene == active) && text.find(e.text) != std::string::npos) known = true;
            if (!known) problems.push_back("unexpected error at t=" + std::to_string(last) + ": " + text.substr(0, 200));
        } else if (kind == "flow") {
            if (j.value("locked", false)) {
                if (lockedAt < 0) lockedAt = last;
            } else if (lockedAt >= 0) {
                if (last - lockedAt > o.flowBound)
                    problems.push_back("flow lock held for " + std::to_string(last - lockedAt) + " s from t=" + std::to_string(lockedAt));
                lockedAt = -1;
            }
        }
    }
    if (lockedAt >= 0 && last - lockedAt > o.flowBound)
        problems.push_back("flow lock still held at the end, since t=" + std::to_string(lockedAt));
    std::printf("monkey %s: %ld actions, %.0f s of game time, %ld trace lines, %s\n", scene.c_str(), o.actions, last, lines,
                problems.empty() ? "passed" : "FAILED");
    for (const std::string& p : problems) std::printf("  %s\n", p.c_str());
    if (!problems.empty()) std::printf("  (files in %s)\n", dir.c_str());
    std::fflush(stdout);
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", a.c_str());
            return 2;
        }
        const std::string v = argv[++i];
        if (a == "--game") o.game = v;
        else if (a == "--build-list") o.buildList = v;
        else if (a == "--work") o.work = v;
        else if (a == "--expected") o.expected = v;
        else if (a == "--actions") o.actions = std::stol(v);
        else if (a == "--seed") o.seed = std::stoull(v);
        else if (a == "--flow-bound") o.flowBound = std::stod(v);
        else if (a == "--timeout") o.timeout = std::stod(v);
        else if (a == "--scene") o.scenes.push_back(v);
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (o.game.empty() || o.work.empty() || (o.buildList.empty() && o.scenes.empty())) {
        std::fprintf(stderr, "usage: monkey --game PATH --build-list FILE --work DIR [--actions N] [--seed S] ...\n");
        return 2;
    }
    if (o.scenes.empty()) {
        const auto list = nlohmann::json::parse(ReadText(o.buildList), nullptr, false);
        if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
            std::fprintf(stderr, "%s: expected {\"scenes\": [...]}\n", o.buildList.c_str());
            return 2;
        }
        for (const auto& name : list["scenes"])
            if (name.is_string()) o.scenes.push_back(name.get<std::string>());
    }
    std::vector<Expected> expected;
    if (!o.expected.empty()) {
        std::istringstream lines(ReadText(o.expected));
        for (std::string line; std::getline(lines, line);) {
            const auto colon = line.find(": ");
            if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
            expected.push_back({line.substr(0, colon), line.substr(colon + 2)});
        }
    }
    int failed = 0;
    for (const std::string& scene : o.scenes) failed += PlayScene(o, scene, expected).empty() ? 0 : 1;
    std::printf("monkey: %zu scenes, %d failed (seed %llu)\n", o.scenes.size(), failed, static_cast<unsigned long long>(o.seed));
    return failed == 0 ? 0 : 1;
}
