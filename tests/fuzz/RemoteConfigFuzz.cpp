// Remote-configuration files and the online parameters' values read from them.
#include "FuzzKit.hpp"
#include "publisher/SimulatedAdNetwork.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelOnlineParam.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Folders& folders = fuzz::SetUp();
    fuzz::WriteBytes(folders.data / "remote-config.json", fuzz::Text(data, size));
    SimulatedAdNetwork network;
    VashelOnlineParam* params[] = {
        &StaticOnlineParams::NewUserAdsCountOnlineParams(), &StaticOnlineParams::IV1_PreTimesN_OnlineParam(),
        &StaticOnlineParams::IV1_PerM_OnlineParam(),         &StaticOnlineParams::IV1_MinTimeL_OnlineParam(),
        &StaticOnlineParams::IV2_PreTimesN_OnlineParam(),   &StaticOnlineParams::IV2_PerM_OnlineParam(),
        &StaticOnlineParams::IV2_MinTimeL_OnlineParam(),    &StaticOnlineParams::NewUserRVCountOnlineParams(),
        &StaticOnlineParams::NewUserPassXLevelOnlineParams(), &StaticOnlineParams::AuthenticationOnlineParams(),
    };
    for (const VashelOnlineParam* known : params) {
        // A copy: the value is read as the parameter reads a remote one, without the run-wide state.
        VashelOnlineParam param(known->Key, known->builtInDefault(), false);
        param.InitValue(network.ConfigValueForKey(known->Key));
        param.IntValue();
        param.FloatValue();
    }
    return 0;
}
