// The online parameters that steer advertising and attribution, with their start-up from the cache
// and their bulk refresh from the remote configuration.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "publisher/VashelOnlineParam.hpp"
#include "publisher/VashelSingletonComponent.hpp"
#include "platform/RunState.hpp"

class StaticOnlineParams : public VashelSingletonComponent<StaticOnlineParams> {
public:
    static constexpr std::string_view kTypeName = "StaticOnlineParams";
    std::string_view TypeName() const override { return kTypeName; }

    // Kept by the run, so a new run starts from these.
    struct RunValues {
        VashelOnlineParam NewUserAdsCountOnlineParams{"NewUserAdsCount", "10", true};
        VashelOnlineParam IV1_PreTimesN_OnlineParam{"IV1_PreTimesN", "1", true};
        VashelOnlineParam IV1_PerM_OnlineParam{"IV1_PerM", "1", true};
        VashelOnlineParam IV1_MinTimeL_OnlineParam{"IV1_MinTimeL", "15", true};
        VashelOnlineParam IV2_PreTimesN_OnlineParam{"IV2_PreTimesN", "1", true};
        VashelOnlineParam IV2_PerM_OnlineParam{"IV2_PerM", "2", true};
        VashelOnlineParam IV2_MinTimeL_OnlineParam{"IV2_MinTimeL", "15", true};
        VashelOnlineParam NewUserRVCountOnlineParams{"NewUserRVCount", "6", true};
        VashelOnlineParam NewUserPassXLevelOnlineParams{"NewUserPassXLevel", "15", true};
        VashelOnlineParam AuthenticationOnlineParams{"Authentication", "0", true};
    };
    static VashelOnlineParam& NewUserAdsCountOnlineParams() { return RunState::Current().Part<RunValues>().NewUserAdsCountOnlineParams; }
    static VashelOnlineParam& IV1_PreTimesN_OnlineParam() { return RunState::Current().Part<RunValues>().IV1_PreTimesN_OnlineParam; }
    static VashelOnlineParam& IV1_PerM_OnlineParam() { return RunState::Current().Part<RunValues>().IV1_PerM_OnlineParam; }
    static VashelOnlineParam& IV1_MinTimeL_OnlineParam() { return RunState::Current().Part<RunValues>().IV1_MinTimeL_OnlineParam; }
    static VashelOnlineParam& IV2_PreTimesN_OnlineParam() { return RunState::Current().Part<RunValues>().IV2_PreTimesN_OnlineParam; }
    static VashelOnlineParam& IV2_PerM_OnlineParam() { return RunState::Current().Part<RunValues>().IV2_PerM_OnlineParam; }
    static VashelOnlineParam& IV2_MinTimeL_OnlineParam() { return RunState::Current().Part<RunValues>().IV2_MinTimeL_OnlineParam; }
    static VashelOnlineParam& NewUserRVCountOnlineParams() { return RunState::Current().Part<RunValues>().NewUserRVCountOnlineParams; }
    static VashelOnlineParam& NewUserPassXLevelOnlineParams() { return RunState::Current().Part<RunValues>().NewUserPassXLevelOnlineParams; }
    static VashelOnlineParam& AuthenticationOnlineParams() { return RunState::Current().Part<RunValues>().AuthenticationOnlineParams; }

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

};
