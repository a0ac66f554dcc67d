// The online parameters that steer advertising and attribution, with their start-up from the cache
// and their bulk refresh from the remote configuration.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "publisher/VashelOnlineParam.hpp"
#include "publisher/VashelSingletonComponent.hpp"

class StaticOnlineParams : public VashelSingletonComponent<StaticOnlineParams> {
public:
    static constexpr std::string_view kTypeName = "StaticOnlineParams";
    std::string_view TypeName() const override { return kTypeName; }

    static inline VashelOnlineParam NewUserAdsCountOnlineParams{"NewUserAdsCount", "10", true};
    static inline VashelOnlineParam IV1_PreTimesN_OnlineParam{"IV1_PreTimesN", "1", true};
    static inline VashelOnlineParam IV1_PerM_OnlineParam{"IV1_PerM", "1", true};
    static inline VashelOnlineParam IV1_MinTimeL_OnlineParam{"IV1_MinTimeL", "15", true};
    static inline VashelOnlineParam IV2_PreTimesN_OnlineParam{"IV2_PreTimesN", "1", true};
    static inline VashelOnlineParam IV2_PerM_OnlineParam{"IV2_PerM", "2", true};
    static inline VashelOnlineParam IV2_MinTimeL_OnlineParam{"IV2_MinTimeL", "15", true};
    static inline VashelOnlineParam NewUserRVCountOnlineParams{"NewUserRVCount", "6", true};
    static inline VashelOnlineParam NewUserPassXLevelOnlineParams{"NewUserPassXLevel", "15", true};
    static inline VashelOnlineParam AuthenticationOnlineParams{"Authentication", "0", true};

    // The parameters refreshed in bulk, in this order.
    std::vector<VashelOnlineParam*> onlineParamsList;

    StaticOnlineParams();

    void Init() { InitAllGameParams(); }
    void InitAllParams() { InitAllGameParams(); }
    // Appends the parameters that join the list at analytics start.
    void InitData();
    // Each listed parameter takes its cached value (its current value when none is cached).
    void InitAllGameParams();
    // Adopts every remote value the listed parameters have.
    void parseGameOnlineConfig();
    static void SaveOnlineValue2Local(std::string_view _key, std::string_view _value);
    static std::string GetOnlineValueFromLocal(std::string_view _key, std::string_view _defaultValue);

    // Every parameter back to its built-in default (a new run in tests).
    static void ResetForTests();
};
