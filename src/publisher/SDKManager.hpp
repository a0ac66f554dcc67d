// The second advertising stack's manager: the tracking and advertising gates, the design and
// progression fronts, the initialisation signal (prototype game data only) and the attribution client.
// It shows no advertisement: its load and show operations are inert.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/RunState.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/SDKData.hpp"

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
        bool isAdEnableOption = true;
        std::function<bool()> isPrototype;
    };
    // The single instance, on a surviving object "SDKManager"; made on first use when Create has not run.
    static Handle<SDKManager>& Instance() { return RunState::Current().Part<RunValues>().Instance; }  // empty once its object is destroyed
    static SDKManager& Create();
    static SDKManager& GetInstance();

    static constexpr std::string_view SDKDataPath = "SDKData";

    // A development build (--dev); release builds always track and advertise.
    static bool& isDevelopmentBuild() { return RunState::Current().Part<RunValues>().isDevelopmentBuild; }
    // The debug console's switches, read only in development builds.
    static bool& isTrackingOption() { return RunState::Current().Part<RunValues>().isTrackingOption; }
    static bool& isAdEnableOption() { return RunState::Current().Part<RunValues>().isAdEnableOption; }
    // Whether the game data is a prototype: the only case in which this stack reports itself initialised.
    static std::function<bool()>& isPrototype() { return RunState::Current().Part<RunValues>().isPrototype; }

    static bool IsDebug() { return isDevelopmentBuild(); }
    static bool IsAdEnable() { return !IsDebug() || isAdEnableOption(); }
    static bool IsTracking() { return !IsDebug() || isTrackingOption(); }

    bool isInitialized() const { return isInitialized_; }
    float interstitialTimer = 10;
    std::optional<SDKData> sdkData;
    std::function<void()> showAd, reward, closeAd;

    void Initialize(std::function<void()> initialized);
    void Initialize();
    void InitializeSDKs();
    float GetInterstitialTime() const { return 10; }

    // Connects the attribution client for the stack's key and keeps it connected across resumes.
    void ConnectAttribution();
    bool attributionEnabled() const { return attributionEnabled_; }
    // The application came back from the background: a client connected through this stack connects again.
    void OnApplicationResume();
    // The engine tells focus and background changes alike; regaining either is a resume.
    void OnApplicationFocus(bool hasFocus) override;

    void ShowInterstitial();
    // Inert: this stack shows nothing.
    void InitializeInterstitialAd() {}
    void LoadInterstitial() {}
    void ShowBannar() {}
    void HideBannar() {}
    void ShowRectangle(bool) {}
    void InitializeGameAnalytics();

    // Sent once the design service is initialised; callers check IsTracking first.
    void NewProgressionEvent(GAProgressionStatus progressionStatus, const std::string& progression1);
    void NewDesignEvent(const std::string& eventName);

    void Update() override;

private:
    std::vector<std::function<void()>> initialized_;
    bool isInitialized_ = false;
    bool attributionEnabled_ = false;
};

}  // namespace SDKManagement
