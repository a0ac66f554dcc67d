// What the game reaches of the iOS wrapper of the publisher's native SDK: the listeners of the native
// player-authentication result. This build has no iOS SDK, so nothing else of the wrapper exists here.
#pragma once
#include "publisher/NorvikListener.hpp"

class NorvikiOSAdManager {
public:
    // Run when the native layer reports a successful player authentication.
    static inline NorvikListener<> onAntiSuccessHander;
    static void antiSuccessHandle() { onAntiSuccessHander.Invoke(); }
};
