// Front of the event-counting analytics service: named events with optional string parameters.
#pragma once
#include <string_view>

#include "publisher/AnalyticsJournal.hpp"
#include "platform/RunState.hpp"

class CountingService {
public:
    // Starts the service for its app key and channel; without a key it stays stopped. The key is
    // never logged.
    static void Start(std::string_view appKey, std::string_view channel);
    static bool started() { return started_(); }
    // Events sent before the service started are lost, as with the service's own SDK.
    static void Event(std::string_view name, const AnalyticsParams& params = {});

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        bool started_ = false;
    };
    static bool& started_() { return RunState::Current().Part<RunValues>().started_; }
};
