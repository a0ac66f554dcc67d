// Fixed configuration of the reminders and the leaderboard.
#pragma once
#include <string_view>

struct StaticOtherConfig {
    // The next-day reminder when leaving at night (before 06:00 or after 22:59).
    static constexpr int MorrowHourNum = 22;
    static constexpr int MorrowMinuteNum = 0;
    // Days +2, +4 and +6.
    static constexpr int Day357HourNum = 19;
    static constexpr int Day357MinuteNum = 10;
    // Days +3, +5 and +7.
    static constexpr int Day468HourNum = 20;
    static constexpr int Day468MinuteNum = 5;
    static constexpr bool LocalNotitcifaction_Switch = false;

    static constexpr bool LeaderBoard_Switch = false;
    static constexpr std::string_view LeaderBoardID = "BossFightScore";
};
