// What the game reaches of the iOS wrapper of the publisher's native SDK: the listeners of the native
// player-authentication result. This build has no iOS SDK, so nothing else of the wrapper exists here.
#pragma once
#include "publisher/NorvikListener.hpp"
#include "platform/RunState.hpp"

class NorvikiOSAdManager {
public:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        NorvikListener<> onAntiSuccessHander;
    };
    // Run when the native layer reports a successful player authentication.
    static NorvikListener<>& onAntiSuccessHander() { return RunState::Current().Part<RunValues>().onAntiSuccessHander; }
    static void antiSuccessHandle() { onAntiSuccessHander().Invoke(); }
};
