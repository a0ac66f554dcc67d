// The publisher's native SDK bridge: start-up calls, remote configuration, and the listener lists the
// SDK's answers run.
#pragma once

#include "platform/RunState.hpp"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class NorvikTools {
public:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        std::vector<std::function<void()>> onYSDK;
        std::vector<std::function<void()>> onRemoteConfigHandler;
        std::vector<std::function<void()>> onAgreeHander;
        bool entered_ = false;
    };
    // Run, in order, on the SDK's enter-game call.
    static std::vector<std::function<void()>>& onYSDK() { return RunState::Current().Part<RunValues>().onYSDK; }
    // Run when the SDK reports its remote configuration activated.
    static std::vector<std::function<void()>>& onRemoteConfigHandler() { return RunState::Current().Part<RunValues>().onRemoteConfigHandler; }
    // Run when the player accepted the SDK's own user-agreement view.
    static std::vector<std::function<void()>>& onAgreeHander() { return RunState::Current().Part<RunValues>().onAgreeHander; }

    // Tells the SDK that the game finished starting; it answers with enterGame.
    static void InitSuccess();
    // Called by the SDK when it is ready: the first call starts advertising and analytics; every call
    // then runs the onYSDK listeners.
    static void enterGame();
    static bool hasEnteredGame() { return entered_(); }
    // The remote configuration's value, empty when it has none.
    static std::string ConfigValueForKey(std::string_view key);
    static void remoteConfigActivatedHandle();
    static void userAgreementAgreeHandle();

private:
    static bool& entered_() { return RunState::Current().Part<RunValues>().entered_; }
};
