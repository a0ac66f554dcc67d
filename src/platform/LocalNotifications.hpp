// The device's local notification service. On this desktop build, as on Android, nothing goes to the
// operating system: the pending reminders are kept in the settings store and each one scheduled is
// written to the trace. An iOS build hands them to the system's notification centre instead (through
// the native bridge's RegisterAPNS, RegisterNotification and RemoveAllNotification).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace LocalNotifications {

struct Reminder {
    std::string text;
    std::string at;  // local time "yyyy-MM-dd HH:mm:ss"
};

// The store key holding the pending reminders (a JSON list).
inline constexpr std::string_view kStoreKey = "LocalNotifications";

// Asks to post notifications; there is no one to ask on the desktop.
void Register();
void Schedule(std::string_view text, std::string_view at);
void RemoveAll();
// In the order scheduled. A damaged stored list reads as empty, with an error in the log.
std::vector<Reminder> Pending();

}  // namespace LocalNotifications
