// Tween update cost: 500 running tweens of mixed kinds, and 500 looping two-step sequences, per frame,
// counting heap allocations in the steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"

namespace {
std::atomic<long> allocations{0};
}

// Not inlined: GCC would otherwise pair the malloc and free across the calls and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 500;

// Moves, scales, fades and turns, all endless so the count stays at 500.
void StartMixed(Engine& engine) {
    TweenSystem& tweens = engine.tweens();
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = engine.CreateObject(std::to_string(i));
        auto* image = o->AddComponent<ImageComponent>();
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        switch (i % 4) {
            case 0: tweens.MoveLocal(*o, {100, 50, 0}, duration).SetLoops(-1, LoopType::Yoyo); break;
            case 1: tweens.Scale(*o, {1.1f, 1.1f, 1}, duration).SetEase(Ease::InOutBounce).SetLoops(-1, LoopType::Yoyo); break;
            case 2: tweens.Fade(*image, 0, duration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo); break;
            case 3: tweens.RotateBy(*o, 90, duration).SetEase(Ease::OutExpo).SetLoops(-1); break;
        }
    }
}

// The reward button's pulse on every object: up and back, forever.
void StartSequences(Engine& engine) {
    TweenSystem& tweens = engine.tweens();
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = engine.CreateObject(std::to_string(i));
        tweens.NewSequence()
            .Append(tweens.Scale(*o, {1.05f, 1.05f, 1}, 0.4f).SetEase(Ease::Linear))
            .Append(tweens.Scale(*o, {1, 1, 1}, 0.4f).SetEase(Ease::Linear))
            .SetLoops(-1);
    }
}

void Measure(benchmark::State& state, void (*start)(Engine&)) {
    Time::Reset();
    Engine engine;
    start(engine);
    for (int i = 0; i < 120; ++i) engine.tweens().Update(1 / 60.f);  // warm up past the start captures
    const long before = allocations.load();
    for (auto _ : state) engine.tweens().Update(1 / 60.f);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
    state.counters["tweens"] = static_cast<double>(engine.tweens().ActiveCount());
}

void BM_Update500Tweens(benchmark::State& state) { Measure(state, StartMixed); }
BENCHMARK(BM_Update500Tweens);

void BM_Update500Sequences(benchmark::State& state) { Measure(state, StartSequences); }
BENCHMARK(BM_Update500Sequences);

}  // namespace

BENCHMARK_MAIN();
