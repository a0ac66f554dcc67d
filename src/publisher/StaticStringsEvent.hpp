// Names of the analytics events the publisher layer sends, and of their parameters.
#pragma once
#include <string_view>

// Holds the event and parameter names as compile-time constants, so that senders such as
// VashelAdManager share one spelling. The texts go to the services as they stand, so changing one
// starts a new event there.
struct StaticStringsEvent {
    // Counting service.
    static constexpr std::string_view stage_start = "stage_start";
    static constexpr std::string_view stage_success = "stage_success";
    static constexpr std::string_view stage_failure = "stage_failure";
    static constexpr std::string_view stage_time = "stage_time";
    // Sent when an interstitial is asked for and one is loaded; iv_ad_show follows only when it
    // really appears.
    static constexpr std::string_view isready_iv_success = "isready_iv_success";
    static constexpr std::string_view isready_iv_failure = "isready_iv_failure";
    static constexpr std::string_view iv_ad_show = "iv_ad_show";
    static constexpr std::string_view iv_ad_show_failed = "iv_ad_show_failed";
    // Sent beside both iv_ad_show and rv_ad_show, so it counts the two kinds together.
    static constexpr std::string_view ivrv_ad_show = "ivrv_ad_show";
    static constexpr std::string_view ad_button_click = "ad_button_click";
    static constexpr std::string_view ad_button_show = "ad_button_show";
    static constexpr std::string_view isready_rv_success = "isready_rv_success";
    static constexpr std::string_view isready_rv_failure = "isready_rv_failure";
    static constexpr std::string_view rv_ad_show = "rv_ad_show";
    static constexpr std::string_view rv_ad_show_fail = "rv_ad_show_fail";
    // Attribution service.
    static constexpr std::string_view new_user_ads_count = "new_user_ads_count";
    static constexpr std::string_view next_day_login = "next_day_login";
    // StageFlow::Clear passes this text as a literal, so a change here must be made there too.
    static constexpr std::string_view New_User_pass_level = "New_User_pass_level";
    // Parameters.
    static constexpr std::string_view ad_position = "ad_position";
    static constexpr std::string_view stage_level = "stage_level";
    static constexpr std::string_view time_long = "time_long";
};
