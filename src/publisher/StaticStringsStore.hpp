// Names of the publisher layer's stored keys; each is stored with the prefix VASHEL_PREFIX.
#pragma once
#include <string_view>

// Names the values the publisher layer keeps between runs. Changing a text, even its spelling,
// cuts off the value already stored under the old key, and the player then starts again from the
// default.
struct StaticStringsStore {
    static constexpr std::string_view VASHEL_PREFIX = "Vashel_";

    static constexpr std::string_view FirstLoginFlag = "FirstLoginFlag";
    static constexpr std::string_view FirstLoginTime = "FirstLoginTime";
    static constexpr std::string_view VashelLoginCount = "VashelLoginCount";
    static constexpr std::string_view HasInitTenjinFirst = "HasInitTenjinFirst";
    // Width and height are saved as text by VashelAdManager and read back as numbers; 0 stands for
    // not measured yet.
    static constexpr std::string_view NativeWidthSaved = "NativeWidthSaved";
    static constexpr std::string_view NativeHeightSaved = "NativeHeightSaved";
    // Added to IntersitialShowCount to decide when new_user_ads_count is due.
    static constexpr std::string_view VideoShowCount = "VideoShowCount";
    static constexpr std::string_view IntersitialShowCount = "IntersitialShowCount";
    static constexpr std::string_view HasTenjinUploadADSCount = "HasTenjinUploadADSCount";
    static constexpr std::string_view Has24UploadToConversionValue = "Has24UploadToConversionValue";
    static constexpr std::string_view HasFirstShowIV1 = "HasFirstShowIV1";
    static constexpr std::string_view HasFirstShowIV2 = "HasFirstShowIV2";
    static constexpr std::string_view IV1ReachTimes = "IV1ReachTimes";
    static constexpr std::string_view IV2ReachTimes = "IV2ReachTimes";
};
