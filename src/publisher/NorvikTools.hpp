// The publisher's native SDK bridge: start-up calls, remote configuration, and the listener lists the
// SDK's answers run.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class NorvikTools {
public:
    // Run, in order, on the SDK's enter-game call.
    static inline std::vector<std::function<void()>> onYSDK;
    // Run when the SDK reports its remote configuration activated.
    static inline std::vector<std::function<void()>> onRemoteConfigHandler;
    // Run when the player accepted the SDK's own user-agreement view.
    static inline std::vector<std::function<void()>> onAgreeHander;

    // Tells the SDK that the game finished starting; it answers with enterGame.
    static void InitSuccess();
    // Called by the SDK when it is ready: the first call starts advertising and analytics; every call
    // then runs the onYSDK listeners.
    static void enterGame();
    static bool hasEnteredGame() { return entered_; }
    // The remote configuration's value, empty when it has none.
    static std::string ConfigValueForKey(std::string_view key);
    static void remoteConfigActivatedHandle();
    static void userAgreementAgreeHandle();

    // Forgets listeners, the iOS wrapper's included, and the enter-game call (a new run in tests).
    static void ResetForTests();

private:
    static inline bool entered_ = false;
};
