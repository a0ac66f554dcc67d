// The online parameters' start-up and bulk refresh.
#include "publisher/StaticOnlineParams.hpp"

#include "platform/Log.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/VashelUtils.hpp"

// Feeds a list of pointers to the run's parameters from two sources: InitAllGameParams loads the
// cached values, and parseGameOnlineConfig later replaces them with remote ones. The constructor
// lists seven parameters and InitData appends three more. Both passes handle just what is listed
// when they run, so an appended parameter gets its cached value only from an InitAllGameParams
// call made after InitData.
StaticOnlineParams::StaticOnlineParams()
    : onlineParamsList{&NewUserAdsCountOnlineParams(), &IV1_PerM_OnlineParam(),  &IV1_MinTimeL_OnlineParam(),
                       &IV1_PreTimesN_OnlineParam(),   &IV2_PerM_OnlineParam(),  &IV2_MinTimeL_OnlineParam(),
                       &IV2_PreTimesN_OnlineParam()} {}

void StaticOnlineParams::InitData() {
    // Appended without a duplicate test, so this is to be called once per object; a second call
    // would make each pass handle these three twice.
    onlineParamsList.push_back(&NewUserRVCountOnlineParams());
    onlineParamsList.push_back(&NewUserPassXLevelOnlineParams());
    onlineParamsList.push_back(&AuthenticationOnlineParams());
}

void StaticOnlineParams::InitAllGameParams() {
    for (VashelOnlineParam* param : onlineParamsList) {
        param->InitValue(GetOnlineValueFromLocal(param->Key, param->DefaultValue()));
        Log::Info("[StaticOnlineParams] 初始化Umeng在线参数，本地缓存值key ：" + param->Key + " , value : " + param->DefaultValue());
    }
}

void StaticOnlineParams::parseGameOnlineConfig() {
    Log::Info("[StaticOnlineParams] 开始解析Umeng回来的在线参数 ----------");
    for (VashelOnlineParam* param : onlineParamsList) {
        const std::string value = NorvikTools::ConfigValueForKey(param->Key);
        // An empty answer leaves the parameter at the value it already has.
        if (value.empty()) continue;
        Log::Info("[StaticOnlineParams] 拿到的Umeng在线参数， key ：" + param->Key + " , value : " + value);
        param->UpdateValueByKey(value);
    }
}

void StaticOnlineParams::SaveOnlineValue2Local(std::string_view _key, std::string_view _value) {
    VashelUtils::SaveStoreStringByKeyValue(_key, _value);
}

std::string StaticOnlineParams::GetOnlineValueFromLocal(std::string_view _key, std::string_view _defaultValue) {
    return VashelUtils::GetStoreStringByKey(_key, _defaultValue);
}
