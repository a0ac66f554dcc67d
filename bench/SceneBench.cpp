// Real frames of the game, headless with its real art, each beside the bare SDL2 reference drawing the same
// pictures and texts in the same order (reported as `ratio`; game and reference frames alternate in bursts
// in one process, so both see the same machine): the Work 2 stage select of a returning player, a shipped
// Work 2 level, and the Work 1 stage whose frame costs most. Each fails (and the program exits non-zero)
// when its scene or level file is missing, when the run leaves the scene, or when an error is logged.
// Also scene load, picture decode and cache hits, and the settings store's write and flush. Each real frame
// also leaves its draw list in the working folder (select.draws, level.draws, stage.draws) for the
// reference program.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DrawList.hpp"
#include "ReferenceFrame.hpp"
#include "platform/App.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Engine.hpp"
#include "platform/FontFaces.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Renderer.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SdlPresenter.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "shell/GameResources.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A benchmark that could not measure what it names; the program's exit code reports it.
int failures = 0;
void Fail(benchmark::State& state, const std::string& why) {
    ++failures;
    state.SkipWithError(why.c_str());
}

// A returning player: both tutorials and the opening seen, twelve of the thirty levels cleared.
constexpr const char* kReturningPlayer =
    R"({"_isFirstTime":true,"_isOpeningWatch":true,"_isTutorialWatch":true,"_isTutorial2Watch":true,)"
    R"("_isSt15EndingWatch":false,"_isSt30OpeningWatch":false,"_isSt30EndingWatch":false,)"
    R"("_isSoundEnabled":true,"_progress":12})";

// What a real-frame benchmark shows: a scene of the build, or a level file played on the level scene.
struct Screen {
    const char* scene;
    std::filesystem::path levelFile;
    const char* drawList;
};

const Screen kSelect{"Select", {}, "select.draws"};
const Screen kLevel{"Game", std::filesystem::path(GAME_SOURCE_DIR) / "assets/levels/w2_01_coffee.json", "level.draws"};
// The costliest frame of the twenty-four stages (each measured once with this benchmark).
const Screen kWork1Stage{"Stage1", {}, "stage.draws"};

std::unique_ptr<Presenter> Headless() {
    AppOptions options;
    options.headless = true;
    std::string error;
    auto presenter = CreateSdlPresenter(options, &error);
    if (!presenter) std::fprintf(stderr, "%s\n", error.c_str());
    return presenter;
}

// A run of the game as main starts it at a screen, in a data folder of its own holding a returning
// player's save, with the trace recorded so that an error in it fails the benchmark.
struct GameRun {
    RunState state;  // a fresh run of its own
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("scene-bench-" + std::to_string(getpid()));
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Engine> engine;
    std::string scene;

    bool Start(const Screen& screen, int frames, std::string* error) {
        Log::SetQuiet(true);
        Trace::StartRecording();
        RegisterGameTypes();
        UseGameResourceLayout();
        RegisterWork1Types();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "SaveData") << kReturningPlayer;
        DataFolder::SetPath(folder);
        store = SettingsStore::Open(DataFolder::File("prefs.sqlite3"));
        SettingsStore::SetCurrent(store.get());
        engine = std::make_unique<Engine>();
        Time::Reset();
        if (!screen.levelFile.empty() && !std::filesystem::exists(screen.levelFile)) {
            *error = "no level file " + screen.levelFile.string();
            return false;
        }
        if (!engine->HasScene(screen.scene)) {
            *error = std::string("no scene ") + screen.scene + " in scenes/build.json";
            return false;
        }
        AppOptions options;
        options.headless = true;
        options.scene = screen.scene;
        GameOptions game;
        game.levelFile = screen.levelFile;
        MakeGameHooks(game).beforeFirstScene(*engine, options);
        if (!engine->LoadSceneNow(screen.scene, error)) return false;
        scene = screen.scene;
        for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60);
        return StillRight(error);
    }
    // Still on its scene, and nothing went wrong.
    bool StillRight(std::string* error) const {
        for (const std::string& line : Trace::Recorded()) {
            if (line.find(R"("level":"error")") != std::string::npos) {
                *error = "an error was logged: " + line;
                return false;
            }
        }
        if (engine->activeSceneName() != scene) {
            *error = "the run left " + scene + " for " + engine->activeSceneName();
            return false;
        }
        return true;
    }
    ~GameRun() {
        engine.reset();
        SettingsStore::SetCurrent(nullptr);
        store.reset();
        Trace::StopRecording();
        std::filesystem::remove_all(folder);
    }
};

// The engine's tree as the renderer walks it: active objects, their images and texts, children after.
void ListTree(const GameObject& object, FontFaces& faces, const CanvasView& view, std::vector<DrawItem>& out) {
    if (!object.activeSelf() || object.covered()) return;
    const Affine2 world = object.transform.WorldMatrix();
    const Vec2 lo = object.transform.RectMin(), hi = object.transform.RectMax();
    const float width = std::hypot(world.a, world.b) * (hi.x - lo.x) * view.scale;
    const float height = std::hypot(world.c, world.d) * (hi.y - lo.y) * view.scale;
    const Vec2 centre = view.ToPixel(world.Apply({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}));
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::fmax(0.0f, std::fmin(v, 1.0f)) * 255)); };
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || graphic->color.a <= 0) continue;
        DrawItem item;
        item.x = centre.x - width * 0.5f;
        item.y = centre.y - height * 0.5f;
        item.width = width;
        item.height = height;
        item.degrees = static_cast<float>(std::atan2(-world.b, world.a) * 180.0 / 3.14159265358979);
        item.mirrored = world.a * world.d - world.b * world.c < 0;
        item.r = channel(graphic->color.r), item.g = channel(graphic->color.g), item.b = channel(graphic->color.b);
        item.a = channel(graphic->color.a);
        if (const auto* image = dynamic_cast<const ImageComponent*>(graphic)) {
            item.kind = image->sprite ? DrawItem::Kind::Picture : DrawItem::Kind::Rect;
            if (image->sprite) item.file = image->sprite->file().string();
        } else if (const auto* text = dynamic_cast<const TextComponent*>(graphic)) {
            if (text->text.empty()) continue;
            const FontFace& face = faces.ForText(text->font);
            item.kind = DrawItem::Kind::Text;
            item.file = face.file;
            item.faceIndex = face.index;
            item.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * view.scale)));
            item.wrapWidth = text->wrap ? std::max(1, static_cast<int>(std::lround(width))) : 0;
            item.text = text->text;
        } else {
            continue;
        }
        out.push_back(std::move(item));
    }
    for (const GameObject* child : object.children()) ListTree(*child, faces, view, out);
}

std::vector<DrawItem> ListFrame(const Engine& engine) {
    FontFaces faces;
    std::string error;
    if (!faces.Load(&error)) std::fprintf(stderr, "%s\n", error.c_str());
    std::vector<DrawItem> items;
    for (const GameObject* root : engine.roots()) ListTree(*root, faces, CanvasView::Letterbox(720, 1280), items);
    return items;
}

// The reference drawing a draw list on SDL's software renderer at 720 x 1280, a burst of frames at a time.
class ReferenceCanvas {
public:
    explicit ReferenceCanvas(const std::vector<DrawItem>& items) {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
        target_ = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
        if (target_ && !frame_.Load(target_, items, &error_)) target_ = nullptr;
        if (target_) frame_.Draw(1, 0, 0);  // first draws outside the measured ones, as the game's
    }
    ~ReferenceCanvas() {
        if (target_) SDL_DestroyRenderer(target_);
        if (canvas_) SDL_FreeSurface(canvas_);
    }
    bool ready() const { return target_ != nullptr; }
    const std::string& error() const { return error_; }
    Clock::duration Burst(int frames) {
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
            SDL_RenderClear(target_);
            frame_.Draw(1, 0, 0);
            SDL_RenderPresent(target_);
        }
        return Clock::now() - start;
    }

private:
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    ReferenceFrame frame_;  // its textures go with the renderer, after it
    std::string error_ = "cannot create the reference's canvas";
};

// One real frame (the engine's update and the headless drawing of it) against the reference's frame, the
// two alternating in bursts of a few frames.
void RealFrame(benchmark::State& state, const Screen& screen) {
    constexpr int kBurst = 8;
    GameRun run;
    std::string error;
    auto presenter = Headless();
    if (!presenter) return Fail(state, "no headless presenter");
    if (!run.Start(screen, 120, &error)) return Fail(state, error);
    presenter->Present(*run.engine);  // pictures decoded and texts rasterised outside the measured frames
    const std::vector<DrawItem> items = ListFrame(*run.engine);
    WriteDrawList(items, screen.drawList, &error);
    ReferenceCanvas reference(items);
    if (!reference.ready()) return Fail(state, "the reference cannot draw the frame: " + reference.error());
    Clock::duration game{}, drawn{};
    int64_t frames = 0, referenceFrames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run.engine->Frame(1.0f / 60);
        presenter->Present(*run.engine);
        game += Clock::now() - start;
        if (++frames % kBurst == 0) {
            state.PauseTiming();
            drawn += reference.Burst(kBurst);
            referenceFrames += kBurst;
            state.ResumeTiming();
        }
    }
    if (referenceFrames == 0) {
        drawn = reference.Burst(kBurst);
        referenceFrames = kBurst;
    }
    if (!run.StillRight(&error)) return Fail(state, error);
    auto perFrame = [](Clock::duration total, int64_t count) {
        return std::chrono::duration<double>(total).count() / static_cast<double>(std::max<int64_t>(count, 1));
    };
    state.counters["draws"] = static_cast<double>(items.size());
    state.counters["reference_ms"] = perFrame(drawn, referenceFrames) * 1000;
    state.counters["ratio"] = perFrame(game, frames) / perFrame(drawn, referenceFrames);
}

void BM_StageSelectFrame(benchmark::State& state) { RealFrame(state, kSelect); }
BENCHMARK(BM_StageSelectFrame)->Unit(benchmark::kMillisecond);

void BM_Work2LevelFrame(benchmark::State& state) { RealFrame(state, kLevel); }
BENCHMARK(BM_Work2LevelFrame)->Unit(benchmark::kMillisecond);

void BM_Work1StageFrame(benchmark::State& state) { RealFrame(state, kWork1Stage); }
BENCHMARK(BM_Work1StageFrame)->Unit(benchmark::kMillisecond);

// Loading the stage select again over itself: parse, unload, build, first lifecycle calls.
void BM_SceneLoadSelect(benchmark::State& state) {
    GameRun run;
    std::string error;
    if (!run.Start(kSelect, 2, &error)) return Fail(state, error);
    for (auto _ : state)
        if (!run.engine->LoadSceneNow("Select", &error)) return Fail(state, error);
}
BENCHMARK(BM_SceneLoadSelect)->Unit(benchmark::kMillisecond);

// A picture decoded into a texture: a fresh presenter draws one object showing it.
void BM_ImageDecode(benchmark::State& state, const char* path) {
    const Image* image = Resources::Get().LoadImage(path);
    if (!image) return Fail(state, std::string("no picture ") + path);
    Engine engine;
    GameObject* object = engine.CreateObject("Picture");
    object->AddComponent<ImageComponent>()->sprite = image;
    object->GetComponent<ImageComponent>()->SetNativeSize();
    for (auto _ : state) {
        state.PauseTiming();
        auto presenter = Headless();
        state.ResumeTiming();
        presenter->Present(engine);
        state.PauseTiming();
        presenter.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(static_cast<int>(image->nativeSize().x)) + "x" + std::to_string(static_cast<int>(image->nativeSize().y)));
}
BENCHMARK_CAPTURE(BM_ImageDecode, opaque_background, "UI/select_bg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImageDecode, stage_button, "Work2/Select/stage_coffee")->Unit(benchmark::kMillisecond);

// A picture asked for again: the interned image of its path.
void BM_ImageCacheHit(benchmark::State& state) {
    Resources::Get().LoadImage("UI/select_bg");
    for (auto _ : state) benchmark::DoNotOptimize(Resources::Get().LoadImage("UI/select_bg"));
}
BENCHMARK(BM_ImageCacheHit);

// The settings store: one write (in memory until saved), and a write flushed to its SQLite file.
void BM_SettingsWrite(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("settings-bench-" + std::to_string(getpid()) + ".sqlite3");
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(file);
    int value = 0;
    for (auto _ : state) store->SetInt("Stage1_Clear", ++value);
    store.reset();
    std::filesystem::remove(file);
}
BENCHMARK(BM_SettingsWrite);

void BM_SettingsWriteAndFlush(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("settings-bench-" + std::to_string(getpid()) + ".sqlite3");
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(file);
    int value = 0;
    for (auto _ : state) {
        store->SetInt("Stage1_Clear", ++value);
        store->SetString("LastLevel", "w2_coffee");
        store->Save();
    }
    store.reset();
    std::filesystem::remove(file);
}
BENCHMARK(BM_SettingsWriteAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failures > 0 ? 1 : 0;
}
