// The second stack's scene component: the first-start A/B sample and first-open event, the
// initialisation signal the consent check waits for, and the attribution reconnect after each consent
// answer. Every advertisement operation is inert; its mediation handlers keep the music paused around
// an advertisement should a mediation SDK ever call them.
#pragma once
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/RunState.hpp"

namespace SDKManagement {

enum class ABTestSample : int { Case1 = 0, Case2 = 1, Case3 = 2, Case4 = 3 };

class AdManager : public Component {
public:
    static constexpr std::string_view kTypeName = "AdManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // The surviving instance, kept by the run; a second AdManager's object destroys itself at start.
    struct RunValues {
        Handle<AdManager> Instance;
    };
    static Handle<AdManager>& Instance() { return RunState::Current().Part<RunValues>().Instance; }

    static constexpr std::string_view FirstInitKey = "FirstInit";
    static constexpr std::string_view KeySample = "Sample";
    // How often ABCheck looks for the remote configuration (after 0, 1, …, 10 s).
    static constexpr int kABChecks = 11;

    ABTestSample TestSample = ABTestSample::Case4;
    int InterstitialStage = 1;
    bool isInitialized = false;
    float interWaitTimer = 0;
    float interWaitTime = 10;
    bool adEnable = true;
    bool reward_LoadFinish = false;
    int rewardNo = 0;

    void Start() override;
    void Update() override;

    void Initialize() { InitializeSDKs(); }
    void InitializeSDKs();
    // Reconnects the attribution client (after each consent answer).
    void SetGDPR();
    // Stores a random sample 0…3 under "Sample".
    void SetAB();
    // Adopts the remote "Sample": "0" keeps the stored sample, "1"…"3" pick Case1…Case3, anything else Case4.
    void ABTest();
    Sequence ABCheck();

    // Inert.
    void ShowBanner(bool) {}
    void ShowRectangle(bool) {}
    void ShowInterstitial() {}
    void LoadInterstitial() {}
    void LoadRewardedAd() {}
    void InitializeBannerAds() {}
    void InitializeInterstitialAds() {}
    void InitializeRewardedAds() {}

    // Mediation handlers (nothing registers them in this build).
    void OnInterstitialDisplayed();
    void OnInterstitialLoadFailed();
    void OnInterstitialDismissed();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdDisplayed();
    void OnRewardedAdDismissed();

private:
    // The listener SDKManager runs once it is initialised.
    void OnSDKInitialized();
};

}  // namespace SDKManagement
