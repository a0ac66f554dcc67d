// The second stack's tracking gate and event fronts.
#include "publisher/SDKManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace SDKManagement {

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
    if (!Instance() || &Instance()->gameObject().engine() != Engine::TryCurrent()) return Create();
    return *Instance();
}

void SDKManager::NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1) {
    StartSequence(DesignService::ProgressionEventWhenInitialized(progressionStatus, progression1));
}

void SDKManager::NewDesignEvent(const std::string& eventName) {
    StartSequence(DesignService::DesignEventWhenInitialized(eventName));
}

}  // namespace SDKManagement
