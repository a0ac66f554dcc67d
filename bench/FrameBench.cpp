// Frame loop cost: a 500-object scene with updates, fixed steps, tweens and hit tests, counting heap
// allocations in the steady state; and the idle frame rate of a 100-object scene.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// Counting replacements of the global allocation functions; the pairing is ours, so the
// mismatch warning about malloc/free inside operator new/delete does not apply.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Spinner : public Component {
public:
    static constexpr std::string_view kTypeName = "Spinner";
    std::string_view TypeName() const override { return kTypeName; }
    void Update() override { gameObject().transform.localRotationZ += 1; }
    void FixedUpdate() override { gameObject().transform.localPosition.x += 0.1f; }
};

void Build(Engine& engine, int count, bool busy) {
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->transform.sizeDelta = {720, 1280};
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "o%d", i);
        GameObject* o = engine.CreateObject(name, canvas);
        o->transform.sizeDelta = {40, 40};
        o->transform.localPosition = {static_cast<float>(i % 18) * 40 - 340, static_cast<float>(i / 18) * 40 - 600, 0};
        o->AddComponent<ImageComponent>();
        if (!busy) continue;
        o->AddComponent<Spinner>();
        if (i % 5 == 0) engine.tweens().MoveLocalY(*o, 500, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_Busy500ObjectFrame(benchmark::State& state) {
    Time::Reset();
    Engine engine;
    Build(engine, 500, true);
    std::vector<GameObject*> hits;
    hits.reserve(600);
    for (int i = 0; i < 120; ++i) engine.Frame(1 / 60.f);  // warm up: starts, buffers
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine.Frame(1 / 60.f);
        engine.input().RaycastAll({0, 0}, hits);
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_Busy500ObjectFrame);

void BM_Idle100ObjectFrame(benchmark::State& state) {
    Time::Reset();
    Engine engine;
    Build(engine, 100, false);
    for (int i = 0; i < 10; ++i) engine.Frame(1 / 60.f);
    for (auto _ : state) engine.Frame(1 / 60.f);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Idle100ObjectFrame);

}  // namespace

BENCHMARK_MAIN();
