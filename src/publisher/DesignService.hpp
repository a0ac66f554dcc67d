// Front of the design-and-progression analytics service: colon-separated design events and the
// start, completion or failure of a named stage. Fronts that may send before the service is
// initialised wait for it with the sequences here.
#pragma once
#include <string>
#include <string_view>

#include "platform/Sequence.hpp"
#include "platform/RunState.hpp"

enum class GAProgressionStatus { Start, Complete, Fail };

class DesignService {
public:
    // Initialises the service with its game key and secret key (never logged) for a build.
    static void Initialize(std::string_view build, std::string_view gameKey, std::string_view secretKey);
    // Whether initialisation has been called.
    static bool IsInitialized() { return initialized_(); }
    // Events sent before initialisation are lost.
    static void NewDesignEvent(std::string_view eventName);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression1);

    // Wait, frame by frame and without limit, until the service is initialised, then send.
    static Sequence DesignEventWhenInitialized(std::string eventName);
    static Sequence ProgressionEventWhenInitialized(GAProgressionStatus status, std::string progression1);

    // The service's remote configuration: ready once the service is initialised; its values are the
    // run's remote configuration (empty for a key it does not have).
    static bool IsRemoteConfigsReady() { return initialized_(); }
    static std::string RemoteConfigValue(std::string_view key);

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        bool initialized_ = false;
    };
    static bool& initialized_() { return RunState::Current().Part<RunValues>().initialized_; }
};
