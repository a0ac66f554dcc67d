// Real frames of the game, headless with its real art, each beside the bare SDL2 reference drawing the same
// pictures and texts in the same order (reported as `ratio`): the Work 2 stage select and a Work 2 level.
// Also scene load, picture decode and cache hits, and the settings store's write and flush. Each real frame
// also leaves its draw list in the working folder (select.draws, level.draws) for the reference program.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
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
#include "shell/GameSetup.hpp"

namespace {

const std::filesystem::path kLevelFile = std::filesystem::path(GAME_SOURCE_DIR) / "assets/levels/w2_coffee.json";

std::unique_ptr<Presenter> Headless() {
    AppOptions options;
    options.headless = true;
    std::string error;
    auto presenter = CreateSdlPresenter(options, &error);
    if (!presenter) std::fprintf(stderr, "%s\n", error.c_str());
    return presenter;
}

// A run of the game as main starts it, in a data folder of its own, `frames` frames in.
struct GameRun {
    RunState state;  // a fresh run of its own
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("scene-bench-" + std::to_string(getpid()));
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Engine> engine;

    bool Start(const std::filesystem::path& levelFile, int frames, std::string* error) {
        Log::SetQuiet(true);
        RegisterGameTypes();
        std::filesystem::remove_all(folder);
        DataFolder::SetPath(folder);
        store = SettingsStore::Open(DataFolder::File("prefs.sqlite3"));
        SettingsStore::SetCurrent(store.get());
        engine = std::make_unique<Engine>();
        Time::Reset();
        AppOptions options;
        options.headless = true;
        GameOptions game;
        game.levelFile = levelFile;
        const GameHooks hooks = MakeGameHooks(game);
        hooks.beforeFirstScene(*engine, options);
        std::string first = hooks.firstScene(options);
        if (first.empty()) first = engine->buildScenes().front();
        if (!engine->LoadSceneNow(first, error)) return false;
        for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60);
        return true;
    }
    ~GameRun() {
        engine.reset();
        SettingsStore::SetCurrent(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
};

// The engine's tree as the renderer walks it: active objects, their images and texts, children after.
void ListTree(const GameObject& object, FontFaces& faces, const CanvasView& view, std::vector<DrawItem>& out) {
    if (!object.activeSelf()) return;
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

// Seconds per frame of the reference drawing `items` on SDL's software renderer at 720 x 1280.
double ReferenceFrameSeconds(const std::vector<DrawItem>& items, int64_t frames) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(canvas);
    double seconds = 0;
    {
        ReferenceFrame frame;
        std::string error;
        if (!frame.Load(target, items, &error)) std::fprintf(stderr, "%s\n", error.c_str());
        frame.Draw(1, 0, 0);
        const auto start = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < frames; ++i) {
            SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
            SDL_RenderClear(target);
            frame.Draw(1, 0, 0);
            SDL_RenderPresent(target);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(canvas);
    return seconds;
}

// One real frame (the engine's update and the headless drawing of it) against the reference's frame.
void RealFrame(benchmark::State& state, const std::filesystem::path& levelFile, const char* listName) {
    GameRun run;
    std::string error;
    auto presenter = Headless();
    if (!presenter) return state.SkipWithError("no headless presenter");
    if (!run.Start(levelFile, 120, &error)) return state.SkipWithError(error.c_str());
    presenter->Present(*run.engine);  // pictures decoded and texts rasterised outside the measured frames
    const std::vector<DrawItem> items = ListFrame(*run.engine);
    WriteDrawList(items, listName, &error);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        run.engine->Frame(1.0f / 60);
        presenter->Present(*run.engine);
    }
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    const double reference = ReferenceFrameSeconds(items, std::max<int64_t>(state.iterations(), 50));
    state.counters["draws"] = static_cast<double>(items.size());
    state.counters["reference_ms"] = reference * 1000;
    state.counters["ratio"] = frame / reference;
}

void BM_StageSelectFrame(benchmark::State& state) { RealFrame(state, {}, "select.draws"); }
BENCHMARK(BM_StageSelectFrame)->Unit(benchmark::kMillisecond);

void BM_Work2LevelFrame(benchmark::State& state) { RealFrame(state, kLevelFile, "level.draws"); }
BENCHMARK(BM_Work2LevelFrame)->Unit(benchmark::kMillisecond);

// Loading the stage select again over itself: parse, unload, build, first lifecycle calls.
void BM_SceneLoadSelect(benchmark::State& state) {
    GameRun run;
    std::string error;
    if (!run.Start({}, 2, &error)) return state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!run.engine->LoadSceneNow("Select", &error)) return state.SkipWithError(error.c_str());
}
BENCHMARK(BM_SceneLoadSelect)->Unit(benchmark::kMillisecond);

// A picture decoded into a texture: a fresh presenter draws one object showing it.
void BM_ImageDecode(benchmark::State& state, const char* path) {
    const Image* image = Resources::Get().LoadImage(path);
    if (!image) return state.SkipWithError("no such picture");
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

BENCHMARK_MAIN();
