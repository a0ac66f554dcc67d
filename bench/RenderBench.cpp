// The cold start of the sample scene to its first presented frame, and the drawing cost of 300 sprites
// and 20 texts a frame with SDL's software renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "platform/SdlPresenter.hpp"
#include "platform/Time.hpp"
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

// A busy screen: a background, 299 sprites of about 64 x 72 units (every tenth one turned), 20 texts.
void BuildBusyScene(Engine& engine) {
    GameObject* background = engine.CreateObject("Background");
    background->transform.sizeDelta = {720, 1280};
    background->AddComponent<ImageComponent>()->color = {0.93f, 0.91f, 0.85f, 1};
    const Image* sprite = Resources::Get().LoadImage("Sample/sample");
    for (int i = 0; i < 299; ++i) {
        GameObject* o = engine.CreateObject("Sprite");
        o->transform.sizeDelta = {64, 72};
        o->transform.localPosition = {static_cast<float>((i * 97) % 680 - 340), static_cast<float>((i * 61) % 1240 - 620), 0};
        if (i % 10 == 0) o->transform.localRotationZ = static_cast<float>(i % 360);
        if (i % 7 == 0) o->transform.localScale = {-1, 1, 1};
        auto* image = o->AddComponent<ImageComponent>();
        image->sprite = sprite;
        image->color = {1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f};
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
    static bool first = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto presenter = Headless();
        if (!presenter) return state.SkipWithError("no headless presenter");
        Engine engine;
        Time::Reset();
        std::string errors;
        if (!engine.LoadSceneNow("Sample", &errors)) return state.SkipWithError(errors.c_str());
        engine.Frame(1.0f / static_cast<float>(Time::targetFrameRate));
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
    Engine engine;
    auto presenter = Headless();
    if (!presenter) return state.SkipWithError("no headless presenter");
    BuildBusyScene(engine);
    presenter->Present(engine);  // textures and texts are made once, outside the measured frames
    for (auto _ : state) presenter->Present(engine);
    state.SetLabel("300 sprites + 20 texts, 720x1280 software");
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
