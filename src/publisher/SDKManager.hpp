// The second stack's analytics gate and its design and progression fronts (the events the Work 2
// screens send only while tracking is on).
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "publisher/DesignService.hpp"

namespace SDKManagement {

class SDKManager : public Component {
public:
    static constexpr std::string_view kTypeName = "SDKManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // The single instance, on a surviving object "SDKManager"; made on first use when Create has not run.
    static inline Handle<SDKManager> Instance;  // empty once its object is destroyed
    static SDKManager& Create();
    static SDKManager& GetInstance();

    // A development build (--dev); release builds always track.
    static inline bool isDevelopmentBuild = false;
    // The debug console's tracking switch, read only in development builds.
    static inline bool isTrackingOption = true;

    static bool IsDebug() { return isDevelopmentBuild; }
    static bool IsTracking() { return !IsDebug() || isTrackingOption; }

    // Sent once the design service is initialised; callers check IsTracking first.
    void NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1);
    void NewDesignEvent(const std::string& eventName);
};

}  // namespace SDKManagement
