// The run: set-up from the options, the frame loop, the play script and the final screenshot.
#include "platform/App.hpp"

#include <chrono>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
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

// --timings: one line when the first frame has been presented, one with the frame rate at exit.
class RunTimings {
public:
    explicit RunTimings(bool on) : on_(on) {}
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
    Clock::time_point loopStart_ = Clock::now();
};

void ApplyOptions(RunState& run, const AppOptions& o) {
    Log::SetVerbose(o.verbose);
    if (!o.lang.empty()) run.device.languageOverride = o.lang;
    if (o.safeArea) run.device.safeArea = *o.safeArea;
    run.device.browserEnabled = !o.headless;
    if (!o.dataDir.empty()) DataFolder::SetPath(o.dataDir);
    for (auto it = o.resources.rbegin(); it != o.resources.rend(); ++it) run.resources().AddRootFront(*it);
}

}  // namespace

int RunApp(const AppOptions& options, const GameHooks& hooks) {
#if defined(__GLIBC__)
    // A decoded picture (megabytes) is freed once its texture is made. glibc would raise its threshold for
    // handing such blocks straight back to the system to the size of the first one freed, and keep the
    // later ones in the heap: the pictures of the first frame then stay resident after they are uploaded.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Everything run-wide (clock, device facts, resources, settings, audio, engines, the game's parts)
    // belongs to this run; the engine and the game reach it through the engine.
    RunState run;
    if (!options.trace.empty()) {
        std::string error;
        if (!Trace::OpenFile(options.trace, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    ApplyOptions(run, options);

    std::optional<PlayScript> script;
    if (!options.play.empty()) {
        std::string error;
        script = PlayScript::Load(options.play, &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    if (std::string error; !DataFolder::Claim(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Saves what is left unsaved when it closes, on every way out of the run.
    auto store = SettingsStore::Open(DataFolder::File("prefs.sqlite3"));
    run.settings = store.get();

    if (hooks.beforeWindow && !options.headless) hooks.beforeWindow(options);
    std::unique_ptr<Presenter> presenter;
    if (hooks.createPresenter) {
        std::string error;
        presenter = hooks.createPresenter(options, &error);
        if (!presenter && !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            if (!options.headless) return 2;
        }
    }
    if (!presenter && !options.headless) {
        std::fprintf(stderr, "the game cannot open a window here; run it with --headless\n");
        return 2;
    }
    // Sound: the device in a window (silent when it cannot open), none headless. It opens on its own thread
    // once the first frame is up, and closes on its own thread once the frames end.

    Engine engine;
    if (hooks.beforeFirstScene) hooks.beforeFirstScene(engine, options);

    std::string first = options.scene;
    if (first.empty() && hooks.firstScene) first = hooks.firstScene(options);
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

    PlayScript::ScreenshotFn screenshot;
    if (presenter) {
        screenshot = [&](const std::filesystem::path& file, std::string* error) {
            return presenter->Screenshot(engine, file, error);
        };
    }

    const RunLength length = RunLengthFor(options, script.has_value());
    const double startTime = Time::time();
    int64_t framesRun = 0;
    RunTimings timings(options.timings);
    bool scriptDone = !script;
    // A window keeps to the target rate itself; headless frames run as fast as they are made.
    std::optional<FramePacer> pacer;
    if (!options.headless) pacer.emplace();
    int exitCode = 0;
    for (;;) {
        if (presenter && !presenter->PumpEvents(engine)) break;
        if (script && !scriptDone) {
            const PlayScript::Status status = script->Step(engine, screenshot);
            if (status == PlayScript::Status::Failed) {
                Log::Error(script->error());  // on the terminal and in the trace
                exitCode = 1;
                break;
            }
            scriptDone = status == PlayScript::Status::Finished;
        }
        if (length.frames >= 0 && framesRun >= length.frames) break;
        if (length.seconds >= 0 && Time::time() - startTime + 1e-6 >= length.seconds) break;
        if (length.untilScriptEnds && scriptDone) break;
        if (Device::quitRequested()) break;
        run.audio().Poll();
        const float dt = presenter ? presenter->FrameSeconds() : 1.0f / static_cast<float>(Time::targetFrameRate());
        engine.Frame(dt);
        store->SaveFrameChanges();
        ++framesRun;
        if (presenter) {
            presenter->Present(engine);
            if (framesRun == 1) run.audio().Open(options.headless);
            timings.FramePresented();
        }
        if (pacer) pacer->FrameDone(1.0 / static_cast<double>(Time::targetFrameRate()));
    }
    run.audio().Close();
    timings.Finished(framesRun);

    if (!options.screenshot.empty()) {
        std::string error;
        if (!screenshot) {
            std::fprintf(stderr, "screenshots are not available in this run\n");
            exitCode = 1;
        } else if (!screenshot(options.screenshot, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            exitCode = 1;
        }
    }
    run.settings = nullptr;
    if (std::string error; !Trace::Close(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        exitCode = 1;
    }
    return exitCode;
}
