// The event-counting service's front over the journal.
#include "publisher/CountingService.hpp"

#include "platform/Log.hpp"

// Forwards named events to the journal once Start has received a non-empty app key. The flag lives
// in the run's state, and an event sent before it is set is dropped, not queued.
void CountingService::Start(std::string_view appKey, std::string_view channel) {
    if (appKey.empty()) {
        Log::Error("[CountingService] no app key in the settings (analytics.countingAppKey); the service stays stopped");
        return;
    }
    started_() = true;
    Log::Info("[CountingService] started, channel " + std::string(channel));
}

void CountingService::Event(std::string_view name, const AnalyticsParams& params) {
    if (started_()) AnalyticsJournal::Record("counting", name, params);
}
