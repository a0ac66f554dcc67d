// The stage reporter.
#include "publisher/VashelStageCommonEvent.hpp"

#include <cmath>
#include <string>

#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "publisher/StaticStringsEvent.hpp"
#include "publisher/VashelSDKManager.hpp"

namespace {
// Frame times add up with float error; a stage of exactly n seconds must not count as n + 1.
constexpr double kRoundingSlack = 1e-4;

// Shared by the events whose only parameter is the stage number; the play-time event carries a
// second one and calls the facade itself.
void Report(std::string_view event, int levelId) {
    VashelSDKManager::Instance().LogEventByUmeng(event, StaticStringsEvent::stage_level, std::to_string(levelId));
}
}  // namespace

void VashelStageCommonEvent::SetBeginStageTime() { stageStartedTime = Time::time(); }

int VashelStageCommonEvent::GetStageDeltaTime() {
    Log::Info("获取一关的时间间隔");
    // With 60.00005 s elapsed, the slack leaves 59.99995, which rounds up to 60; 60.2 s gives 61,
    // and no elapsed time gives 0.
    return static_cast<int>(std::ceil(Time::time() - stageStartedTime - kRoundingSlack));
}

void VashelStageCommonEvent::StageStartEvent(int _levelId) {
    // Later durations are measured from here. If neither this nor SetBeginStageTime has run, the
    // start is 0 and the result counts from game time zero.
    stageStartedTime = Time::time();
    Report(StaticStringsEvent::stage_start, _levelId);
}

void VashelStageCommonEvent::StageTimeEvent(int _levelId) {
    // Reading the time does not reset the start, so a second call in the same stage reports the
    // longer total.
    const int seconds = GetStageDeltaTime();
    VashelSDKManager::Instance().LogEventByUmeng(StaticStringsEvent::stage_time, StaticStringsEvent::stage_level,
                                                 std::to_string(_levelId), StaticStringsEvent::time_long,
                                                 std::to_string(seconds));
}

void VashelStageCommonEvent::StageFailureEvent(int _levelId) { Report(StaticStringsEvent::stage_failure, _levelId); }

void VashelStageCommonEvent::StageSuccessEvent(int _levelId) { Report(StaticStringsEvent::stage_success, _levelId); }
