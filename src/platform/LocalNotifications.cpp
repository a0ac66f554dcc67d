// Pending reminders in the settings store, each one scheduled traced as a "notification" line.
#include "platform/LocalNotifications.hpp"

#include <nlohmann/json.hpp>

#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Trace.hpp"

namespace LocalNotifications {

namespace {

// Replaces the whole stored list, so callers pass every reminder to keep. The string members
// "text" and "at" written here are the ones Pending checks for; renaming one on this side alone
// makes stored lists read as damaged.
void Store(const std::vector<Reminder>& reminders) {
    nlohmann::json list = nlohmann::json::array();
    for (const Reminder& r : reminders) list.push_back({{"text", r.text}, {"at", r.at}});
    SettingsStore::Current().SetString(kStoreKey, list.dump());
    SettingsStore::Current().Save();
}

}  // namespace

void Register() {}

// Reads the list, appends to it and writes it back, so equal reminders stay as separate entries.
// After a damaged list the new one holds just this reminder.
void Schedule(std::string_view text, std::string_view at) {
    std::vector<Reminder> reminders = Pending();
    reminders.push_back({std::string(text), std::string(at)});
    Store(reminders);
    Trace::Emit("notification", {{"text", text}, {"at", at}});
}

void RemoveAll() {
    SettingsStore& store = SettingsStore::Current();
    if (!store.HasKey(kStoreKey)) return;
    store.DeleteKey(kStoreKey);
    store.Save();
}

std::vector<Reminder> Pending() {
    const SettingsStore& store = SettingsStore::Current();
    if (!store.HasKey(kStoreKey)) return {};
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no array
    // and so counts as damaged below.
    const nlohmann::json list = nlohmann::json::parse(store.GetString(kStoreKey), nullptr, false);
    std::vector<Reminder> reminders;
    bool damaged = !list.is_array();
    if (!damaged) {
        for (const auto& r : list) {
            if (!r.is_object() || !r.contains("text") || !r["text"].is_string() || !r.contains("at") || !r["at"].is_string()) {
                damaged = true;
                break;
            }
            reminders.push_back({r["text"].get<std::string>(), r["at"].get<std::string>()});
        }
    }
    // One bad entry also drops the good ones read before it: callers get the full list or none of
    // it.
    if (damaged) {
        Log::Error("settings store key \"" + std::string(kStoreKey) + "\": not a list of reminders; taken as none");
        return {};
    }
    return reminders;
}

}  // namespace LocalNotifications
