// The design-and-progression service's front over the journal.
#include "publisher/DesignService.hpp"

#include "platform/Log.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/NorvikTools.hpp"

namespace {
// The text goes into the journal's status column and the trace; being non-empty, it also selects
// the trace form that carries a status.
std::string_view StatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators; the function must still return something.
    return "Start";
}
}  // namespace

void DesignService::Initialize(std::string_view build, std::string_view gameKey, std::string_view secretKey) {
    // The service marks its initialisation as called even when the keys are missing, as its SDK does.
    initialized_() = true;
    // Missing keys are only logged. The flag is already set, so waiting sequences go on and events
    // are still recorded.
    if (gameKey.empty() || secretKey.empty())
        Log::Error("[DesignService] the game key or the secret key is missing in the settings (analytics.designGameKey, "
                   "analytics.designSecretKey)");
    Log::Info("[DesignService] initialised for build " + std::string(build));
}

void DesignService::NewDesignEvent(std::string_view eventName) {
    if (initialized_()) AnalyticsJournal::Record("design", eventName);
}

// The stage name is recorded as the event name, with no parameters.
void DesignService::NewProgressionEvent(GAProgressionStatus status, std::string_view progression1) {
    if (initialized_()) AnalyticsJournal::Record("progression", progression1, {}, StatusName(status));
}

// The name is taken by value because the sequence outlives the call: its own copy must last until
// the wait ends, when a view of the caller's string could dangle.
Sequence DesignService::DesignEventWhenInitialized(std::string eventName) {
    co_await Until([] { return initialized_(); });
    NewDesignEvent(eventName);
}

Sequence DesignService::ProgressionEventWhenInitialized(GAProgressionStatus status, std::string progression1) {
    // The flag is read afresh at each test, so an event sent after initialisation passes the wait
    // as well.
    co_await Until([] { return initialized_(); });
    NewProgressionEvent(status, progression1);
}

std::string DesignService::RemoteConfigValue(std::string_view key) { return NorvikTools::ConfigValueForKey(key); }
