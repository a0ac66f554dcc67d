// The native bridge's start-up calls.
#include "publisher/NorvikTools.hpp"

#include "platform/Log.hpp"
#include "publisher/NorvikNativeSdk.hpp"
#include "publisher/NorvikiOSAdManager.hpp"
#include "publisher/VashelSDKManager.hpp"

namespace {
// A copy, so that a listener may add listeners without disturbing this run.
void RunAll(const std::vector<std::function<void()>>& listeners) {
    const auto copy = listeners;
    // A listener added during this run waits for the next one.
    for (const auto& listener : copy) listener();
}
}  // namespace

void NorvikTools::InitSuccess() {
    NorvikNativeSdk* sdk = NorvikNativeSdk::Current();
    // A missing SDK and a failed call give the same log line, and in both cases the caller gets no
    // result.
    if (!sdk || !sdk->CallStatic("initSuccess")) Log::Error("[NorvikTools] initSuccess failed; the native SDK did not answer");
}

void NorvikTools::enterGame() {
    Log::Info("[NorvikTools] enterGame");
    if (!entered_()) {
        // Set before the two start calls, so a nested enterGame during them cannot start
        // advertising and analytics twice.
        entered_() = true;
        VashelSDKManager::Instance().initAdsSDK();
        VashelSDKManager::Instance().initAnalytics();
    }
    // Comes after the start calls, so on the first call the listeners run once both have been
    // made. The list is not emptied, and the same listeners run again on the next call.
    RunAll(onYSDK());
}

std::string NorvikTools::ConfigValueForKey(std::string_view key) {
    NorvikNativeSdk* sdk = NorvikNativeSdk::Current();
    return sdk ? sdk->ConfigValueForKey(key) : std::string();
}

void NorvikTools::remoteConfigActivatedHandle() { RunAll(onRemoteConfigHandler()); }

void NorvikTools::userAgreementAgreeHandle() { RunAll(onAgreeHander()); }
