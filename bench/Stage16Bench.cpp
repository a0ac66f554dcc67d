// A frame of stage 16 in play: two movers walking, the shaving sequence running and an item being dragged,
// timed for the update and the hit test (drawing is measured apart, in RenderBench). Allocations per frame
// are counted in the steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

// Counting replacements of the global allocation functions; the pairing is ours, so the
// mismatch warning about malloc/free inside operator new/delete does not apply.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "platform/App.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "shell/GameResources.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"
#include "work1/Stage16Manager.hpp"
#include "work1/UIManager.hpp"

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

void BM_Stage16FrameWithMoversSequenceAndDrag(benchmark::State& state) {
    Log::SetQuiet(true);
    auto store = SettingsStore::OpenInMemory();
    SettingsStore::SetCurrent(store.get());
    RegisterGameTypes();
    UseGameResourceLayout();
    RegisterWork1Types();
    Time::Reset();
    Engine engine;
    AppOptions options;
    options.headless = true;
    options.scene = "Stage16";  // a run that starts at the stage, past the title
    MakeGameHooks().beforeFirstScene(engine, options);
    engine.LoadSceneNow("Stage16");
    for (int i = 0; i < 90; ++i) engine.Frame(1 / 60.f);  // past the loading cover

    auto* stage = engine.Find("Canvas/StageManager")->GetComponent<Stage16Manager>();
    auto* ui = engine.Find("Canvas/SafeArea/UIManager")->GetComponent<UIManager>();
    ui->OpenDialog("Item/m72_shaver_pop");
    ui->TapOKbtn();
    GameObject* slot = engine.Find("Canvas/SafeArea/Itemlist/Item1");
    const Vec2 from = slot->transform.WorldCenter();
    engine.input().Press(from);
    engine.input().Move(from + Vec2{0, 40});  // the drag has begun
    const std::string sheep = "sheep_R";
    auto keepBusy = [&] {
        // Two movers always mid-walk (never reaching their follow-ups), one shaving sequence always running.
        for (StageScript::Mover* mover : {&stage->otsuStop, &stage->bossAway}) {
            if (*mover->counter > static_cast<float>(mover->steps) - 5) *mover->counter = 0;
            mover->on = true;
        }
        if (engine.runningSequenceCount() == 0) stage->Swipe("Item/m72_shaver_pop", sheep);
    };
    for (int i = 0; i < 120; ++i) {
        keepBusy();
        engine.Frame(1 / 60.f);
    }
    const long before = allocations.load();
    long frames = 0;
    float wobble = 0;
    for (auto _ : state) {
        keepBusy();
        wobble = wobble > 100 ? 0 : wobble + 3;
        engine.input().Move(from + Vec2{wobble, 120 + wobble});
        engine.Frame(1 / 60.f);
        benchmark::DoNotOptimize(engine.input().Raycast({0, 0}));
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    engine.input().Release(from);
    SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_Stage16FrameWithMoversSequenceAndDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
