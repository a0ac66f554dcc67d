// The game's own front for design and progression events, made before the first scene. Events sent
// before the design service is initialised wait for it.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "publisher/DesignService.hpp"
#include "platform/RunState.hpp"

class AnalyticsManager : public Component {
public:
    static constexpr std::string_view kTypeName = "AnalyticsManager";
    std::string_view TypeName() const override { return kTypeName; }

    // Makes the surviving object "AnalyticsManager" with this front (before the first scene).
    static void Create();
    // The front made by Create (made now if Create has not run).
    static AnalyticsManager& Instance();


    // State "Start", "Complete" or "Fail" of a stage name such as "Stage12" (sent as "pre_stage12");
    // any other state sends nothing.
    void SendData_ProgressionEvent(const std::string& state, const std::string& stageName);
    // "rewardType:stageName".
    void SendData_ViewReward(const std::string& rewardType, const std::string& stageName);
    // "AdImpression:adType".
    void SendData_AdEvent(const std::string& adType);
    // "CommonEvent:eventName".
    void SendData_CommonEvent(const std::string& eventName);

    void NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1);
    void NewDesignEvent(const std::string& eventName);

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        Handle<AnalyticsManager> instance_;
    };
    static Handle<AnalyticsManager>& instance_() { return RunState::Current().Part<RunValues>().instance_; }
};
