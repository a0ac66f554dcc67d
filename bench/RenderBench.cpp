// The cold start of the sample scene to its first presented frame, and the drawing cost of 300 sprites
// and 20 texts a frame with SDL's software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PngPixels.hpp"
#include "platform/Resources.hpp"
#include "platform/SdlPresenter.hpp"
#include "platform/Time.hpp"
#include "shell/GameResources.hpp"
#include "shell/GameSetup.hpp"

namespace {

std::unique_ptr<Presenter> Headless() {
    AppOptions options;
    options.headless = true;
    std::string error;
    auto presenter = CreateSdlPresenter(options, &error);
    if (!presenter) std::fprintf(stderr, "%s\n", error.c_str());
    return presenter;
}

// A 64 x 72 sprite, a disc with a soft edge on a transparent ground, in a resource root of its own.
const Image* MakeSprite(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "art" / "RenderBench");
    PngPixels disc{64, 72, {}};
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 64; ++x) {
            const float edge = 31.0f - std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 35.5f);
            const auto alpha = static_cast<uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255.0f);
            disc.pixels.push_back({static_cast<uint8_t>(x * 4), 120, static_cast<uint8_t>(y * 3), alpha});
        }
    std::string error;
    if (!WritePng(disc, root / "art" / "RenderBench" / "disc.png", &error)) std::fprintf(stderr, "%s\n", error.c_str());
    Resources::Get().AddRootFront(root);
    return Resources::Get().LoadImage("RenderBench/disc");
}

// A busy screen: a background, 299 sprites at their native size (every 10th mirrored, every 20th turned,
// every `fadeEvery`-th half transparent, none for 0), 20 texts.
void BuildBusyScene(Engine& engine, const Image* sprite, int fadeEvery) {
    GameObject* background = engine.CreateObject("Background");
    background->transform.sizeDelta = {720, 1280};
    background->AddComponent<ImageComponent>()->color = {0.93f, 0.91f, 0.85f, 1};
    for (int i = 0; i < 299; ++i) {
        GameObject* o = engine.CreateObject("Sprite");
        o->transform.localPosition = {static_cast<float>((i * 97) % 680 - 340), static_cast<float>((i * 61) % 1240 - 620), 0};
        if (i % 10 == 0) o->transform.localScale = {-1, 1, 1};
        if (i % 20 == 0) o->transform.localRotationZ = static_cast<float>(i % 360);
        auto* image = o->AddComponent<ImageComponent>();
        image->sprite = sprite;
        image->SetNativeSize();
        if (fadeEvery > 0 && i % fadeEvery == 0) image->color.a = 0.6f;
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* o = engine.CreateObject("Text");
        o->transform.sizeDelta = {600, 60};
        o->transform.localPosition = {0, static_cast<float>(i * 60 - 570), 0};
        auto* text = o->AddComponent<TextComponent>();
        text->text = i % 2 ? "ステージ " + std::to_string(i) + " クリア" : "스테이지 " + std::to_string(i);
        text->fontSize = 36;
        text->color = {0.1f, 0.1f, 0.2f, 1};
    }
}

// From nothing to the first presented frame: presenter and fonts, engine, scene load, one frame, drawing.
void BM_ColdStartSample(benchmark::State& state) {
    RegisterGameTypes();
    UseGameResourceLayout();
    static bool first = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto presenter = Headless();
        if (!presenter) return state.SkipWithError("no headless presenter");
        Engine engine;
        Time::Reset();
        std::string errors;
        if (!engine.LoadSceneNow("Sample", &errors)) return state.SkipWithError(errors.c_str());
        engine.Frame(1.0f / static_cast<float>(Time::targetFrameRate()));
        presenter->Present(engine);
        if (first) {
            // The process's very first start also pays for fontconfig's set-up.
            state.counters["first_ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            first = false;
        }
    }
}
BENCHMARK(BM_ColdStartSample)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DrawBusyFrame(benchmark::State& state) {
    RegisterGameTypes();
    UseGameResourceLayout();
    Engine engine;
    auto presenter = Headless();
    if (!presenter) return state.SkipWithError("no headless presenter");
    const auto root = std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(getpid()));
    BuildBusyScene(engine, MakeSprite(root), static_cast<int>(state.range(0)));
    presenter->Present(engine);  // textures and texts are made once, outside the measured frames
    std::filesystem::remove_all(root);
    for (auto _ : state) presenter->Present(engine);
    state.SetLabel("300 sprites + 20 texts, 720x1280 software");
}
// Fading sprites go through SDL's modulating blitter, about four times slower than a plain copy.
BENCHMARK(BM_DrawBusyFrame)->ArgName("fadeEvery")->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
