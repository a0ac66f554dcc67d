// The installed native SDK of the current run.
#include "publisher/NorvikNativeSdk.hpp"

#include "platform/RunState.hpp"

namespace {
struct Installed {
    NorvikNativeSdk* sdk = nullptr;
};
}  // namespace

NorvikNativeSdk* NorvikNativeSdk::Current() { return RunState::Current().Part<Installed>().sdk; }

void NorvikNativeSdk::SetCurrent(NorvikNativeSdk* sdk) { RunState::Current().Part<Installed>().sdk = sdk; }
