// Level engine costs: one flow of 100 steps of mixed kinds (target under 50 µs), and building a level
// of 40 stage objects from its record with the pictures already loaded (target under 2 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "level/LevelManager.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "publisher/SDKManager.hpp"

namespace {

using namespace MirvoEditor;
using E = MirvoEvent;

constexpr int kObjects = 40;
constexpr int kItems = 6;

// "Object7" and the like.
std::string Numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

// Pictures in a resource root of their own; only the PNG header is read for the size.
std::vector<const Image*> MakePictures(int count) {
    const auto root = std::filesystem::temp_directory_path() / ("level-bench-" + std::to_string(::getpid()));
    std::vector<const Image*> pictures;
    for (int i = 0; i < count; ++i) {
        const auto file = root / "art/LevelBench" / (Numbered("p", i) + ".png");
        std::filesystem::create_directories(file.parent_path());
        unsigned char header[24] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    100,  0, 0, 0, 120};
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(header), sizeof header);
    }
    Resources::Get().AddRootFront(root);
    for (int i = 0; i < count; ++i) pictures.push_back(Resources::Get().LoadImage(Numbered("LevelBench/p", i)));
    return pictures;
}

EventResourceContainer Step(E kind, std::vector<std::string> strings, std::vector<int> ints = {}) {
    EventResourceContainer step(kind);
    if (!strings.empty()) step._stringResources = std::move(strings);
    if (!ints.empty()) step._intResources = std::move(ints);
    return step;
}

// Forty objects with two pictured states, each with a tap list and two lists for branches; six items.
LevelData MakeLevel(const std::vector<const Image*>& pictures) {
    LevelData level;
    level._backGround = pictures[0];
    level._playerData._playerStateData[0]->_playerSprites = {pictures[1]};
    for (int i = 0; i < kItems; ++i) {
        level._stageItems.emplace_back(Numbered("Item", i));
        level._stageItems.back()._sprite = pictures[static_cast<size_t>(2 + i)];
    }
    for (int i = 0; i < kObjects; ++i) {
        StageObjectData object(Numbered("Object", i), Vec2{static_cast<float>(i * 20 - 400), 0});
        object._layer = i % 10;
        object._stageObjectEventResource.resize(2);
        for (auto& state : object._stageObjectEventResource) {
            state._sprites = {pictures[static_cast<size_t>(i % 8)], pictures[static_cast<size_t>((i + 1) % 8)]};
            EventResources tap;
            tap._trigger = MirvoEventTrigger::タップ;
            tap._events = {Step(E::オブジェクト反転, {object._name}), Step(E::アイテム分岐, {"", "Item0"}, {0, 1, 2})};
            EventResources whenTrue, whenFalse;
            whenTrue._events = {Step(E::オブジェクト生成, {object._name})};
            whenFalse._events = {Step(E::オブジェクト削除, {object._name})};
            state._eventResources = {tap, whenTrue, whenFalse};
        }
        level._stageObjects.push_back(std::move(object));
    }
    return level;
}

EventResourceContainer MoveBy(const std::string& name) {
    EventResourceContainer move(E::オブジェクト移動);
    move._stringResources = {name};
    move._intResources = {1};
    move._floatResources = {0};
    move._vectorResources = {Vec2{1, 0}};
    return move;
}

// Nine rounds of nine kinds (an instant move, a flip, a state change, an item in and out, a hit-test
// switch, a protagonist state, a branch and a call, the last two appending one step each), then a
// last move: 100 steps run, just inside the step guard.
std::vector<EventResourceContainer> MakeFlow() {
    std::vector<EventResourceContainer> flow;
    for (int i = 0; i < 9; ++i) {
        const std::string name = Numbered("Object", i % kObjects);
        flow.push_back(MoveBy(name));
        flow.push_back(Step(E::オブジェクト反転, {name}));
        flow.push_back(Step(E::ステート変更, {name}, {i % 2}));
        flow.push_back(Step(E::アイテム取得, {"Item0"}));
        flow.push_back(Step(E::アイテム削除, {"Item0"}));
        flow.push_back(Step(E::レイキャスト, {name}, {1}));
        flow.push_back(Step(E::主人公ステート変更, {}, {0}));
        flow.push_back(Step(E::オブジェクト分岐, {"Object1", "Object0"}, {0, 1, 2}));
        flow.push_back(Step(E::別フロー呼び出し, {name}, {0, 1}));
    }
    flow.push_back(MoveBy("Object0"));
    return flow;
}

struct Scene {
    LevelManager* manager = nullptr;
    GameObject* root = nullptr;
};

Scene MakeScene(Engine& engine) {
    Scene scene;
    scene.root = engine.CreateObject("Canvas");
    GameObject* object = engine.CreateObject("LevelManager", scene.root);
    scene.manager = object->AddComponent<LevelManager>();
    scene.manager->_stage = engine.CreateObject("Stage", scene.root);
    scene.manager->_stage->AddComponent<ImageComponent>();
    scene.manager->_uiCanvas = engine.CreateObject("UICanvas", scene.root);
    scene.manager->_itemBar = engine.CreateObject("ItemBar", scene.root);
    return scene;
}

void Quiet() {
    Log::SetQuiet(true);
    // No analytics service runs here; tracking stays off so no event waits for one.
    SDKManagement::SDKManager::isDevelopmentBuild() = true;
    SDKManagement::SDKManager::isTrackingOption() = false;
}

void BM_Flow100MixedSteps(benchmark::State& state) {
    Quiet();
    Engine engine;
    const LevelData level = MakeLevel(MakePictures(8));
    Scene scene = MakeScene(engine);
    LevelManager::_nextLevelData() = level;
    engine.Frame(1.0f / 60);  // the level starts
    const std::vector<EventResourceContainer> flow = MakeFlow();
    size_t steps = flow.size();
    for (const auto& step : flow)
        if (step._event == E::オブジェクト分岐 || step._event == E::別フロー呼び出し) ++steps;
    for (auto _ : state) {
        if (!scene.manager->OnPlayEventFlow(flow)) {
            state.SkipWithError("the flow was refused");
            break;
        }
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_Flow100MixedSteps)->Unit(benchmark::kMicrosecond);

void BM_Build40ObjectLevel(benchmark::State& state) {
    Quiet();
    Engine engine;
    const LevelData level = MakeLevel(MakePictures(8));
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene = MakeScene(engine);
        LevelManager::_nextLevelData() = level;
        state.ResumeTiming();
        engine.Frame(1.0f / 60);  // the manager starts: copy, build, sort, start steps
        state.PauseTiming();
        benchmark::DoNotOptimize(scene.manager->Objects().size());
        engine.Destroy(scene.root);
        engine.Frame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Build40ObjectLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
