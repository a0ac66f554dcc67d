// The state of one run of the program: the clock, the device facts, the resources, the settings store,
// audio, the trace, the data folder, the engines, and the parts the game keeps between scenes. The run
// loop makes one and hands it down; the static entry points (Time::time(), Device::reachable(),
// Audio::Get(), Resources::Get(), SettingsStore::Current(), Trace::Emit(), DataFolder::Path(),
// Engine::Current(), the game's own) are accessors onto the current one. A test makes a fresh one to
// start from a new run. A thread started through a Worker sees the run that started it as its current one.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Vec.hpp"

class Audio;
class Engine;
class Resources;
class SettingsStore;
class TraceSink;
struct DataFolderState;

struct SafeArea {
    float top = 0;     // canvas units hidden at the top (a notch)
    float bottom = 0;  // and at the bottom
};

class RunState {
public:
    // Becomes the current run until it ends; the run that was current before becomes current again.
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // On a worker's thread, the run that started the worker; elsewhere the newest run that still exists,
    // and before any, one the process keeps for itself.
    static RunState& Current();
    // Makes `run` the current one of the calling thread for the rest of its life (a worker's thread, made
    // by a run that outlives it).
    static void ServeOnThisThread(RunState& run);

    struct Clock {
        double time = 0.0;      // game seconds since start
        float deltaTime = 0.0f;  // this frame's (capped) duration
        int64_t frameCount = 0;
        int targetFrameRate = 60;
    };
    struct DeviceFacts {
        std::optional<std::string> languageOverride;
        SafeArea safeArea{};
        Vec2 screenSize{720, 1280};
        bool reachable = true;
        bool browserEnabled = false;
        bool quitRequested = false;
    };

    Clock clock;
    DeviceFacts device;
    // Where the run's random numbers start (the reminders' texts, the A/B sample, the simulated network's
    // flaky fill): a run with the same seed draws the same. Headless runs keep kFixedSeed unless `--seed`
    // gives another; a run in a window starts from the device's entropy.
    static constexpr uint32_t kFixedSeed = 20240501;
    uint32_t seed = kFixedSeed;
    // The run's generator, seeded from `seed` at its first use.
    std::mt19937& random();
    SettingsStore* settings = nullptr;  // the store the run loop opened; null: an in-memory one of the run's
    std::vector<Engine*> engines;       // live engines in creation order (the last is the current one)
    // Where the run's trace lines go: its own, unless it is given another run's (a test that reads what
    // two runs did, in order, from one recording).
    std::shared_ptr<TraceSink> trace;

    Resources& resources();
    Audio& audio();
    SettingsStore& fallbackSettings();
    DataFolderState& dataFolder();

    // A part of the run's state of a type the platform does not know (the game's values carried between
    // scenes, the publisher layer's run-wide state): made on first use, ended with the run.
    template <class T>
    T& Part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    RunState* previous_ = nullptr;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SettingsStore> fallbackSettings_;
    std::unique_ptr<DataFolderState> dataFolder_;
    std::optional<std::mt19937> random_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};
