// The second stack's analytics gate and its design and progression fronts (the events the Work 2
// screens send only while tracking is on).
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "publisher/DesignService.hpp"
#include "platform/RunState.hpp"

namespace SDKManagement {

class SDKManager : public Component {
public:
    static constexpr std::string_view kTypeName = "SDKManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // Kept by the run, so a new run starts from these.
    struct RunValues {
        Handle<SDKManager> Instance;
        bool isDevelopmentBuild = false;
        bool isTrackingOption = true;
    };
    // The single instance, on a surviving object "SDKManager"; made on first use when Create has not run.
    static Handle<SDKManager>& Instance() { return RunState::Current().Part<RunValues>().Instance; }  // empty once its object is destroyed
    static SDKManager& Create();
    static SDKManager& GetInstance();

    // A development build (--dev); release builds always track.
    static bool& isDevelopmentBuild() { return RunState::Current().Part<RunValues>().isDevelopmentBuild; }
    // The debug console's tracking switch, read only in development builds.
    static bool& isTrackingOption() { return RunState::Current().Part<RunValues>().isTrackingOption; }

    static bool IsDebug() { return isDevelopmentBuild(); }
    static bool IsTracking() { return !IsDebug() || isTrackingOption(); }

    // Sent once the design service is initialised; callers check IsTracking first.
    void NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1);
    void NewDesignEvent(const std::string& eventName);
};

}  // namespace SDKManagement
