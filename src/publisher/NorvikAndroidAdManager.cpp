// The Android wrapper: the native method names and the table of event messages.
#include "publisher/NorvikAndroidAdManager.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "publisher/NorvikNativeSdk.hpp"
#include "publisher/NorvikUniversalFunc.hpp"

namespace {

using F = NorvikUniversalFunc;

// Event message → the slot of the same meaning. Only the rewarded close passes its argument on.
struct MessageSlot {
    // Has to match the SDK's message name exactly, as SendMessage compares the whole string.
    std::string_view method;
    // A pointer to the accessor, not to the slot: the table is built once for the program, while
    // the slots belong to a run. Calling it at delivery finds the slot of the run that is current
    // then.
    NorvikUniversalFunc::Action& (*slot)();  // the current run's slot
};

// Several messages may share a slot, as the two interstitial failures to show do. A message name
// should appear once, because the search stops at the first match.
const MessageSlot kMessages[] = {
    {"NorvikInterstitialAdLoad", &F::onSetInterstitialListener_onAdLoaded},
    {"NorvikInterstitialAdLoadFail", &F::onSetInterstitialListener_onAdFailedToLoad},
    {"NorvikInterstitialAdShow", &F::onSetInterstitialListener_onShowSuccess},
    {"NorvikInterstitialAdClose", &F::onSetInterstitialListener_onAdClosed},
    {"NorvikInterstitialAdClick", &F::onSetInterstitialListener_onAdClicked},
    {"NorvikInterstitialAdFailedToPlay", &F::onSetInterstitialListener_onShowFailed},
    {"NorvikInterstitialAdsShowFail", &F::onSetInterstitialListener_onShowFailed},
    {"NorvikInterstitialAdsEndPlaying", &F::onSetInterstitialListener_onVideoEnd},
    {"NorvikInterstitialAdsStartPlayVideo", &F::onSetInterstitialListener_onVideoStart},
    {"NorvikVideoAdLoaded", &F::onSetRewardListener_onRewardedVideoAdLoaded},
    {"NorvikVideoAdLoadFail", &F::onSetRewardListener_onRewardedVideoAdFailedToLoad},
    {"NorvikVideoAdPlayStart", &F::onSetRewardListener_onRewardedVideoStarted},
    {"NorvikVideoAdPlayEnd", &F::onSetRewardListener_onRewardedVideoCompleted},
    {"NorvikVideoAdPlayFail", &F::onSetRewardListener_onRewardedVideoAdPlayFail},
    {"NorvikVideoAdPlayClicked", &F::onSetRewardListener_onRewardedVideoAdPlayClicked},
    {"NorvikVideoAdDidRewardedSuccess", &F::onSetRewardListener_onRewardedVideoAdRewarded},
    {"NorvikBannerAdLoad", &F::onSetBannerListener_onAdLoaded},
    {"NorvikBannerAdLoadFail", &F::onSetBannerListener_onAdFailedToLoad},
    {"NorvikBannerAdDidShow", &F::onSetBannerListener_onAdShow},
    {"NorvikBannerAdDidClick", &F::onSetBannerListener_onAdClicked},
    {"NorvikBannerAdDidClickCloseButton", &F::onSetBannerListener_onAdCloseClicked},
    {"NorvikNativeAdLoaded", &F::onSetNativeListener_onAdLoaded},
    {"NorvikNativeAdLoadFail", &F::onSetNativeListener_onAdFailedToLoad},
    {"NorvikNativeAdDidShow", &F::onSetNativeListener_onAdShow},
    {"NorvikNativeAdDidClick", &F::onSetNativeListener_onAdClicked},
    {"NorvikNativeBannerAdLoad", &F::onSetNativeBannerListener_onAdLoaded},
    {"NorvikNativeBannerAdLoadFail", &F::onSetNativeBannerListener_onAdLoadFail},
};

// Kept out of kMessages because its slot takes a string and so has a different type from the
// table's slot pointer.
constexpr std::string_view kRewardedClosed = "NorvikVideoAdPlayClosed";

// Does nothing without an installed SDK and drops the result of CallStatic, so callers of the load
// and show methods are not told about a failure.
void Call(std::string_view method, std::initializer_list<float> numbers = {}) {
    if (NorvikNativeSdk* sdk = NorvikNativeSdk::Current()) sdk->CallStatic(method, numbers);
}

bool CallBool(std::string_view method) {
    NorvikNativeSdk* sdk = NorvikNativeSdk::Current();
    // A missing SDK reads as false, the same answer as for an advertisement that is not cached.
    return sdk && sdk->CallStaticBool(method);
}

}  // namespace

NorvikAndroidAdManager* NorvikAndroidAdManager::Find() {
    // TryCurrent allows for there being no engine, in which case the answer is null; Instance
    // below uses Current because it has to create an object.
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    GameObject* object = engine->FindByName(kObjectName, true);
    return object ? object->GetComponent<NorvikAndroidAdManager>() : nullptr;
}

NorvikAndroidAdManager& NorvikAndroidAdManager::Instance() {
    // Looks the object up by name on each call instead of keeping a pointer, so no stale pointer
    // can remain after the object is gone.
    if (NorvikAndroidAdManager* existing = Find()) return *existing;
    Engine& engine = Engine::Current();
    GameObject* object = engine.CreateObject(std::string(kObjectName));
    // Keeps the object through scene loads, so that messages arriving in a later scene still find
    // their receiver.
    engine.DontDestroyOnLoad(object);
    return *object->AddComponent<NorvikAndroidAdManager>();
}

// The methods from here to RemoveNative only name an SDK method. Loading and showing return at
// once with no result; the outcome comes back through SendMessage and the listener slots, while
// the two IsReady methods ask the SDK directly.
void NorvikAndroidAdManager::Loadinterstitial() { Call("preLoadInteraction"); }
bool NorvikAndroidAdManager::IsReadyinterstitial() { return CallBool("interactionCached"); }
void NorvikAndroidAdManager::Showinterstitial() { Call("showInteractionVideoAd"); }
void NorvikAndroidAdManager::LoadVideo() { Call("preloadRewardAd"); }
bool NorvikAndroidAdManager::IsReadyVideo() { return CallBool("isRewardVideoCached"); }
void NorvikAndroidAdManager::ShowVideo() { Call("showRewardVideo"); }
// The position is accepted and ignored, and the SDK gets the width first and the height second.
void NorvikAndroidAdManager::ShowNative(float, float, float width, float height) { Call("showNativeAd", {width, height}); }
void NorvikAndroidAdManager::RemoveNative() { Call("removeNativeAd"); }

void NorvikAndroidAdManager::SendMessage(std::string_view method, const std::string& argument) {
    // Handled before the table search, which has no entry for this name and would end in the error
    // below.
    if (method == kRewardedClosed) {
        NorvikUniversalFunc::onSetRewardListener_onRewardedVideoAdClosed().Invoke(argument);
        return;
    }
    for (const MessageSlot& message : kMessages) {
        if (message.method == method) {
            // The table slots take no argument, so whatever string came with the message is
            // dropped here.
            message.slot().Invoke();
            return;
        }
    }
    // Reached only when no name matched. A known message whose slot has no listeners passes
    // silently, because invoking an empty slot is not an error.
    Log::Error("AdObject: no receiver for the message \"" + std::string(method) + "\"");
}
