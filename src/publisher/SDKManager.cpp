// The second stack's manager.
#include "publisher/SDKManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "publisher/AttributionService.hpp"

namespace SDKManagement {

// Runs the second stack's manager as one component on a surviving object, found through the run's
// Instance handle. Initialize loads the settings and then signals the waiting listeners, provided
// isPrototype is set and returns true. Update counts the seconds since the last interstitial, and
// design events are started as sequences on this component.
void SDKManager::Register() { ComponentTypes::Register<SDKManager>(); }

SDKManager& SDKManager::Create() {
    Engine& engine = Engine::Current();
    GameObject* object = engine.CreateObject(std::string(kTypeName));
    engine.DontDestroyOnLoad(object);
    SDKManager* made = object->AddComponent<SDKManager>();
    Instance() = made;
    return *made;
}

SDKManager& SDKManager::GetInstance() {
    // The second test catches an instance that belongs to another engine than the current one; a
    // new one is made instead.
    if (!Instance() || &Instance()->gameObject().engine() != Engine::TryCurrent()) return Create();
    return *Instance();
}

void SDKManager::Initialize(std::function<void()> initialized) {
    // Stored before the start-up below, because that may call the listeners at once and would miss
    // one added afterwards. An empty function is ignored.
    if (initialized) initialized_.push_back(std::move(initialized));
    Initialize();
}

void SDKManager::Initialize() {
    sdkData = SDKData::Load(SDKDataPath);
    // Equal to GetInterstitialTime, so a caller comparing the two finds the interval already over
    // at the start.
    interstitialTimer = 10;
    InitializeSDKs();
}

void SDKManager::InitializeSDKs() {
    // Only a prototype build ever finished this stack's start-up; other builds wait on it for ever.
    if (!isPrototype() || !isPrototype()()) return;
    // A copy, because a listener may call Initialize with a new listener, and growing initialized_
    // would break a loop over it.
    const auto listeners = initialized_;
    for (const auto& listener : listeners) listener();
    isInitialized_ = true;
}

void SDKManager::ConnectAttribution() {
    // Remembered so that OnApplicationResume connects again; before the first call a resume does
    // nothing here.
    attributionEnabled_ = true;
    AttributionService::Connect(sdkData ? sdkData->attributionApiKey : std::string());
}

void SDKManager::OnApplicationResume() {
    if (attributionEnabled_) ConnectAttribution();
}

void SDKManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) OnApplicationResume();
}

void SDKManager::ShowInterstitial() {
    if (showAd) showAd();
    interstitialTimer = 0;
    // The callback serves one show: without a new one, the next call just restarts the timer.
    showAd = nullptr;
}

void SDKManager::InitializeGameAnalytics() { Log::Info("[SDKManager] InitializeGameAnalytics: nothing to subscribe in this build"); }

void SDKManager::Update() { interstitialTimer += Time::deltaTime(); }

void SDKManager::NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1) {
    // The sequence waits for the design service, so the caller may send an event before that
    // service is ready.
    StartSequence(DesignService::ProgressionEventWhenInitialized(progressionStatus, progression1));
}

void SDKManager::NewDesignEvent(const std::string& eventName) {
    StartSequence(DesignService::DesignEventWhenInitialized(eventName));
}

}  // namespace SDKManagement
