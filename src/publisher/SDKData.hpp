// The second stack's authored settings (resource "SDKData"): the mediation key, the unit ids per
// platform and its attribution key. Nothing of it is ever logged.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace SDKManagement {

struct SDKPlatformUnits {
    std::string interstitialID;
    std::string rewardID;
    std::string bannarID;
    std::string mRecBannarID;
};

struct SDKData {
    std::string mediationSdkKey;
    SDKPlatformUnits ios;
    SDKPlatformUnits android;
    std::string attributionApiKey;

    // The settings from the resource; nothing (logged with the file and field) when it is not an SDKData.
    static std::optional<SDKData> Load(std::string_view resourcePath);
    static std::optional<SDKData> Parse(std::string_view text, std::string_view source);
};

}  // namespace SDKManagement
