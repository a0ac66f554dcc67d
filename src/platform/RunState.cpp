// The current run and the parts it makes on first use.
#include "platform/RunState.hpp"

#include "platform/Audio.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Resources.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Trace.hpp"

namespace {
RunState* current = nullptr;
thread_local RunState* threadRun = nullptr;  // a worker thread's: the run that started it
}  // namespace

RunState::RunState() : trace(std::make_shared<TraceSink>()), previous_(current) { current = this; }

RunState::~RunState() {
    // Parts end first, while the run's services are still there; one that reaches the run as it ends
    // finds a map it may use.
    auto parts = std::move(parts_);
    parts.clear();
    parts_.clear();
    if (current == this) current = previous_;
}

RunState& RunState::Current() {
    if (threadRun) return *threadRun;
    if (current) return *current;
    static RunState* process = new RunState();  // never ends: statics may reach it while the process exits
    return *process;
}

void RunState::ServeOnThisThread(RunState& run) { threadRun = &run; }

Resources& RunState::resources() {
    if (!resources_) resources_.reset(new Resources());
    return *resources_;
}

Audio& RunState::audio() {
    if (!audio_) audio_.reset(new Audio());
    return *audio_;
}

std::mt19937& RunState::random() {
    if (!random_) random_.emplace(seed);
    return *random_;
}

SettingsStore& RunState::fallbackSettings() {
    if (!fallbackSettings_) fallbackSettings_ = SettingsStore::OpenInMemory();
    return *fallbackSettings_;
}

DataFolderState& RunState::dataFolder() {
    if (!dataFolder_) dataFolder_ = std::make_unique<DataFolderState>();
    return *dataFolder_;
}
