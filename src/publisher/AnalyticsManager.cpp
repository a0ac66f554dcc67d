// The game's design and progression front.
#include "publisher/AnalyticsManager.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace {
// Matches exactly, including case, and replaces each occurrence from left to right. An empty
// search text would match at every position, so the caller must pass a non-empty one.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

// There is no check for an existing front: a second call makes another object and points the
// handle to the new one.
void AnalyticsManager::Create() {
    Engine& engine = Engine::Current();
    GameObject* object = engine.CreateObject(std::string(kTypeName));
    engine.DontDestroyOnLoad(object);
    instance_() = object->AddComponent<AnalyticsManager>();
}

AnalyticsManager& AnalyticsManager::Instance() {
    if (!instance_()) Create();
    return *instance_();
}

// Only the three exact spellings send: "start" in lower case matches no branch and is dropped
// silently.
void AnalyticsManager::SendData_ProgressionEvent(const std::string& state, const std::string& stageName) {
    const std::string name = ReplaceAll(stageName, "Stage", "pre_stage");
    if (state == "Start") {
        NewProgressionEvent(GAProgressionStatus::Start, name);
    } else if (state == "Complete") {
        NewProgressionEvent(GAProgressionStatus::Complete, name);
    } else if (state == "Fail") {
        NewProgressionEvent(GAProgressionStatus::Fail, name);
    }
}

void AnalyticsManager::SendData_ViewReward(const std::string& rewardType, const std::string& stageName) {
    NewDesignEvent(rewardType + ":" + stageName);
}

void AnalyticsManager::SendData_AdEvent(const std::string& adType) { NewDesignEvent("AdImpression:" + adType); }

void AnalyticsManager::SendData_CommonEvent(const std::string& eventName) { NewDesignEvent("CommonEvent:" + eventName); }

// Returns at once. The sequence runs on this component and holds the event until the design
// service is initialised, where a direct call to the service would lose it.
void AnalyticsManager::NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1) {
    StartSequence(DesignService::ProgressionEventWhenInitialized(progressionStatus, progression1));
}

void AnalyticsManager::NewDesignEvent(const std::string& eventName) {
    StartSequence(DesignService::DesignEventWhenInitialized(eventName));
}
