// The attribution service's front over the journal.
#include "publisher/AttributionService.hpp"

#include "platform/Log.hpp"
#include "publisher/AnalyticsJournal.hpp"

// Gates attribution events on two flags in the run's state. SendEvent reaches the journal only
// after Connect received a non-empty key and while the player is not opted out; otherwise the
// event is dropped, not queued.
void AttributionService::Connect(std::string_view apiKey) {
    if (apiKey.empty()) {
        Log::Error("[AttributionService] no API key in the settings (analytics.attributionApiKey); not connected");
        return;
    }
    Log::Info(connected_() ? "[AttributionService] reconnected" : "[AttributionService] connected");
    connected_() = true;
}

void AttributionService::SendEvent(std::string_view eventName) {
    if (connected_() && !optedOut_()) AnalyticsJournal::Record("attribution", eventName);
}
