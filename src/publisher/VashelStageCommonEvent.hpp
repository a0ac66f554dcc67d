// The stage reporter: start, success, failure and play time of a stage as counting events.
#pragma once
#include <string_view>

#include "publisher/VashelSingletonComponent.hpp"

class VashelStageCommonEvent : public VashelSingletonComponent<VashelStageCommonEvent> {
public:
    static constexpr std::string_view kTypeName = "VashelStageCommonEvent";
    std::string_view TypeName() const override { return kTypeName; }

    double stageStartedTime = 0;  // game seconds when the stage started

    void SetBeginStageTime();
    // Seconds since the stage started, rounded up to whole seconds.
    int GetStageDeltaTime();
    void StageStartEvent(int _levelId);
    void StageTimeEvent(int _levelId);
    void StageFailureEvent(int _levelId);
    void StageSuccessEvent(int _levelId);
};
