// The second stack's scene component.
#include "publisher/AdManager.hpp"

#include <random>
#include <string>

#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/RunState.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/SDKManager.hpp"

namespace SDKManagement {

// Settles which manager survives scene changes and runs its start-up. Start asks SDKManager to
// initialise; the listener leads to OnSDKInitialized, which on the first run draws a sample and
// sends the first-open event, then starts ABCheck to poll for the remote configuration until
// ABTest can choose TestSample. The display and dismissal handlers pause the audio and resume it.
void AdManager::Register() {
    ComponentTypes::Register<AdManager>()
        .Bind("LoadInterstitial", &AdManager::LoadInterstitial)
        .Bind("LoadRewardedAd", &AdManager::LoadRewardedAd)
        .Bind("SetGDPR", &AdManager::SetGDPR);
}

void AdManager::Start() {
    Engine& engine = gameObject().engine();
    // The newcomer returns before it touches Instance() or passes on a listener, so a scene that
    // brings its own AdManager starts no second initialisation.
    if (Instance() && Instance().get() != this) {
        engine.Destroy(&gameObject());
        return;
    }
    engine.DontDestroyOnLoad(&gameObject());
    Instance() = this;
    InitializeSDKs();
}

void AdManager::Update() {
    if (interWaitTimer < interWaitTime) interWaitTimer += Time::deltaTime();
}

void AdManager::InitializeSDKs() {
    // SDKManager outlives scenes; the listener acts only while this is the live manager.
    SDKManager::GetInstance().Initialize([self = Handle<AdManager>(this)] {
        if (self && Instance().get() == self.get()) self->OnSDKInitialized();
    });
}

void AdManager::OnSDKInitialized() {
    SettingsStore& store = SettingsStore::Current();
    if (!store.HasKey(FirstInitKey)) {
        SetAB();
        AnalyticsManager::Instance().SendData_CommonEvent("FirstOpen");
        // Set after the sample is stored and the event sent: a run that ends earlier does both
        // again at the next start.
        store.SetInt(FirstInitKey, 1);
        store.Save();
    }
    // The sequence waits across frames, so isInitialized does not wait for the remote
    // configuration; TestSample can still be its default Case4 then.
    StartSequence(ABCheck());
    isInitialized = true;
}

void AdManager::SetGDPR() { SDKManager::GetInstance().ConnectAttribution(); }

void AdManager::SetAB() {
    std::uniform_int_distribution<int> sample(0, 3);
    SettingsStore::Current().SetInt(KeySample, sample(RunState::Current().random()));
    SettingsStore::Current().Save();
}

void AdManager::ABTest() {
    const std::string v = DesignService::RemoteConfigValue(KeySample);
    if (v == "0") {
        const SettingsStore& store = SettingsStore::Current();
        // Stored samples count from 0, remote values from 1: stored 1 gives Case2, remote "1"
        // gives Case1. With nothing stored, -1 fails the range check.
        const int stored = store.GetInt(KeySample, -1);
        // A stored value that is no sample (a damaged store) leaves the sample as it is.
        if (stored >= 0 && stored <= 3) TestSample = static_cast<ABTestSample>(stored);
    } else if (v == "1") {
        TestSample = ABTestSample::Case1;
    } else if (v == "2") {
        TestSample = ABTestSample::Case2;
    } else if (v == "3") {
        TestSample = ABTestSample::Case3;
    } else {
        TestSample = ABTestSample::Case4;
    }
}

Sequence AdManager::ABCheck() {
    for (int check = 0; check < kABChecks; ++check) {
        if (DesignService::IsRemoteConfigsReady()) {
            ABTest();
            co_return;
        }
        // If the configuration is not ready at any look, the sequence just ends and TestSample
        // keeps its value.
        co_await Wait(1.0f);
    }
}

void AdManager::OnInterstitialDisplayed() { Audio::Get().Pause(); }
void AdManager::OnInterstitialLoadFailed() { Invoke("LoadInterstitial", 3.0f); }
void AdManager::OnInterstitialDismissed() {
    Audio::Get().Resume();
    interWaitTimer = 0;
}
void AdManager::OnRewardedAdLoadFailed() { Invoke("LoadRewardedAd", 3.0f); }
void AdManager::OnRewardedAdDisplayed() { Audio::Get().Pause(); }
void AdManager::OnRewardedAdDismissed() {
    Audio::Get().Resume();
    rewardNo = 0;
}

}  // namespace SDKManagement
