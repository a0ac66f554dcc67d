// Where a rewarded video was asked for; the click place is the "ad_position" of its reports.
#pragma once
#include <string>

struct VashelVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace;
    std::string RewardPlace;

    VashelVideoPlace(std::string clickPlace, std::string showPlace, std::string rewardPlace)
        : ClickPlace(std::move(clickPlace)), ShowPlace(std::move(showPlace)), RewardPlace(std::move(rewardPlace)) {}
};
