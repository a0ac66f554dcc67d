// The run: set-up from the options, the frame loop, the play script and the final screenshot.
#include "platform/App.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/Audio.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/FramePacer.hpp"
#include "platform/Log.hpp"
#include "platform/PlayScript.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics start up: as near the process start as portable code gets.
const Clock::time_point kProcessStart = Clock::now();

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// --timings: one line when the first frame has been presented, one for each frame that changed the scene
// (from the frame's start to its presenting), one with the frame rate at exit.
class RunTimings {
public:
    explicit RunTimings(bool on) : on_(on) {}
    void FrameDone(const std::string& scene, Clock::time_point frameStart) {
        if (!on_ || scene == scene_) return;
        if (!scene_.empty()) {
            std::printf("BENCH_SCENE_CHANGE %s %s %.1f\n", scene_.c_str(), scene.c_str(), SecondsSince(frameStart) * 1000.0);
            std::fflush(stdout);
        }
        scene_ = scene;
    }
    void LoopStarts() { loopStart_ = Clock::now(); }
    void FramePresented() {
        if (!on_ || presented_) return;
        presented_ = true;
        std::printf("BENCH_FIRST_FRAME %.1f\n", SecondsSince(kProcessStart) * 1000.0);
        std::fflush(stdout);
    }
    void Finished(int64_t frames) const {
        if (!on_) return;
        const double seconds = SecondsSince(loopStart_);
        std::printf("BENCH_FPS %.1f\n", seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
        std::fflush(stdout);
    }

private:
    bool on_;
    bool presented_ = false;
    std::string scene_;  // the scene of the last frame
    Clock::time_point loopStart_ = Clock::now();
};

void ApplyOptions(RunState& run, const AppOptions& o) {
    Log::SetVerbose(o.verbose);
    if (!o.lang.empty()) run.device.languageOverride = o.lang;
    if (o.safeArea) run.device.safeArea = *o.safeArea;
    run.device.browserEnabled = !o.headless;
    run.seed = o.seed ? *o.seed : o.headless ? RunState::kFixedSeed : std::random_device{}();
    if (!o.dataDir.empty()) DataFolder::SetPath(o.dataDir);
    for (auto it = o.resources.rbegin(); it != o.resources.rend(); ++it) run.resources().AddRootFront(*it);
}

// One run from its set-up to its end: Start, then Frame until it answers false, then Finish. The browser
// calls each frame from its own loop, so what the run holds lives here rather than on a stack.
class AppRun {
public:
    explicit AppRun(const AppOptions& options) : options_(options), timings_(options.timings) {}

    // The set-up; an exit code when the run cannot start. With `paceFrames`, a window keeps to the target
    // rate itself (the browser paces its page's frames; headless frames run as fast as they are made).
    std::optional<int> Start(const GameHooks& hooks, bool paceFrames) {
        if (!options_.trace.empty()) {
            std::string error;
            if (!Trace::OpenFile(options_.trace, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
        }
        run_.resources().SetAliases(hooks.resourceLayout);
        ApplyOptions(run_, options_);

        if (!options_.play.empty()) {
            std::string error;
            script_ = PlayScript::Load(options_.play, &error);
            if (!script_) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
        }

        if (std::string error; !DataFolder::Claim(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        // Saves what is left unsaved when it closes, on every way out of the run.
        store_ = SettingsStore::Open(DataFolder::File("prefs.sqlite3"));
        run_.settings = store_.get();

        if (hooks.beforeWindow && !options_.headless) hooks.beforeWindow(options_);
        if (hooks.createPresenter) {
            std::string error;
            presenter_ = hooks.createPresenter(options_, &error);
            if (!presenter_ && !error.empty()) {
                std::fprintf(stderr, "%s\n", error.c_str());
                if (!options_.headless) return 2;
            }
        }
        if (!presenter_ && !options_.headless) {
            std::fprintf(stderr, "the game cannot open a window here; run it with --headless\n");
            return 2;
        }
        // Sound: the device in a window (silent when it cannot open), none headless. It opens on its own thread
        // once the first frame is up, and closes on its own thread once the frames end.

        engine_ = std::make_unique<Engine>();
        Engine& engine = *engine_;
        if (hooks.beforeFirstScene) hooks.beforeFirstScene(engine, options_);

        std::string first = options_.scene;
        if (first.empty() && hooks.firstScene) first = hooks.firstScene(options_);
        if (first.empty() && !engine.buildScenes().empty()) first = engine.buildScenes().front();
        if (first.empty() || !engine.HasScene(first)) {
            std::fprintf(stderr, "unknown scene \"%s\" (scenes/build.json lists the scenes)\n", first.c_str());
            return 2;
        }
        std::string errors;
        if (!engine.LoadSceneNow(first, &errors)) {
            std::fprintf(stderr, "%s\n", errors.c_str());
            return 2;
        }

        if (presenter_) {
            screenshot_ = [this](const std::filesystem::path& file, std::string* error) {
                return presenter_->Screenshot(*engine_, file, error);
            };
        }
        length_ = RunLengthFor(options_, script_.has_value());
        startTime_ = Time::time();
        scriptDone_ = !script_;
        if (paceFrames) pacer_.emplace();
        timings_.LoopStarts();
        return std::nullopt;
    }

    // One frame; false once the run ends.
    bool Frame() {
        const Clock::time_point frameStart = Clock::now();
        Engine& engine = *engine_;
        if (presenter_ && !presenter_->PumpEvents(engine)) return false;
        if (script_ && !scriptDone_) {
            const PlayScript::Status status = script_->Step(engine, screenshot_);
            if (status == PlayScript::Status::Failed) {
                Log::Error(script_->error());  // on the terminal and in the trace
                exitCode_ = 1;
                return false;
            }
            scriptDone_ = status == PlayScript::Status::Finished;
        }
        if (length_.frames >= 0 && framesRun_ >= length_.frames) return false;
        if (length_.seconds >= 0 && Time::time() - startTime_ + 1e-6 >= length_.seconds) return false;
        if (length_.untilScriptEnds && scriptDone_) return false;
        if (Device::quitRequested()) return false;
        run_.audio().Poll();
        const float dt = presenter_ ? presenter_->FrameSeconds() : 1.0f / static_cast<float>(Time::targetFrameRate());
        engine.Frame(dt);
        store_->SaveFrameChanges();
        ++framesRun_;
        if (presenter_) {
            presenter_->Present(engine);
            if (framesRun_ == 1) run_.audio().Open(options_.headless);
            timings_.FramePresented();
        }
        timings_.FrameDone(engine.activeSceneName(), frameStart);
        if (pacer_) pacer_->FrameDone(1.0 / static_cast<double>(Time::targetFrameRate()));
        return true;
    }

    // The exit code.
    int Finish() {
        run_.audio().Close();
        timings_.Finished(framesRun_);

        if (!options_.screenshot.empty()) {
            std::string error;
            if (!screenshot_) {
                std::fprintf(stderr, "screenshots are not available in this run\n");
                exitCode_ = 1;
            } else if (!screenshot_(options_.screenshot, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                exitCode_ = 1;
            }
        }
        run_.settings = nullptr;
        if (std::string error; !Trace::Close(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            exitCode_ = 1;
        }
        return exitCode_;
    }

private:
    const AppOptions options_;
    // Everything run-wide (clock, device facts, resources, settings, audio, engines, the game's parts)
    // belongs to this run; the engine and the game reach it through the engine. Made in this order,
    // ended in the reverse.
    RunState run_;
    std::optional<PlayScript> script_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<Engine> engine_;
    PlayScript::ScreenshotFn screenshot_;
    RunLength length_;
    double startTime_ = 0;
    int64_t framesRun_ = 0;
    RunTimings timings_;
    bool scriptDone_ = true;
    std::optional<FramePacer> pacer_;
    int exitCode_ = 0;
};

}  // namespace

int RunApp(const AppOptions& options, const GameHooks& hooks) {
#ifdef __EMSCRIPTEN__
    // The browser calls each frame at its display's pace and the page lives on between them; this call does
    // not return, and the run's end ends the program.
    auto* run = new AppRun(options);
    if (const auto failed = run->Start(hooks, false)) {
        delete run;
        return *failed;
    }
    emscripten_set_main_loop_arg(
        [](void* data) {
            auto* run = static_cast<AppRun*>(data);
            if (run->Frame()) return;
            emscripten_cancel_main_loop();
            const int code = run->Finish();
            delete run;
            emscripten_force_exit(code);
        },
        run, 0, 1);
    return 0;
#else
    auto run = std::make_unique<AppRun>(options);
    if (const auto failed = run->Start(hooks, !options.headless)) return *failed;
    while (run->Frame()) {
    }
    return run->Finish();
#endif
}
