// Reminder notifications: when the player leaves the game, seven reminders over the next week are
// handed to the device's notification service; when the player comes back they are cleared.
#pragma once
#include <string>
#include <string_view>

#include "publisher/VashelSingletonComponent.hpp"
#include "publisher/VashelUtils.hpp"

class LocalNotificationManager : public VashelSingletonComponent<LocalNotificationManager> {
public:
    static constexpr std::string_view kTypeName = "LocalNotificationManager";
    std::string_view TypeName() const override { return kTypeName; }

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    void Init() {}
    void RegisterLocalNotification();
    void ClearAllLocalNotifications();
    void LocalAddCommonLocalNotifications();
    // A text of pool 0 (next day), 1 (days +2, +4, +6) or 2 (days +3, +5, +7) in the device's language,
    // picked at random; any other index gives "".
    static std::string getRandomString(int _indexFlg);
    void AddLocalNotification(std::string_view _pushInfo, VashelUtils::Clock::time_point _time);
};
