// The leaderboard: switched off in this game (see StaticOtherConfig), so every operation does nothing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "publisher/VashelSingletonComponent.hpp"

class LeaderBoards : public VashelSingletonComponent<LeaderBoards> {
public:
    static constexpr std::string_view kTypeName = "LeaderBoards";
    std::string_view TypeName() const override { return kTypeName; }

    bool isAuthenticatedToGameCenter = false;

    void init() {}
    void AuthenticateToGameCenter() {}
    void ReportScore(int64_t /*score*/, const std::string& /*leaderboardID*/) {}
    void ShowLeaderboard() {}
};
