// Test helper: run-wide publisher state (the first enter-game call, started services) cleared, so each play is a fresh
// run of the game.
#pragma once
#include "publisher/AttributionService.hpp"
#include "publisher/CountingService.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/NorvikUniversalFunc.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelSDKAdapter.hpp"

inline void ResetPublisherRunState() {
    NorvikUniversalFunc::ClearAll();
    NorvikTools::ResetForTests();
    VashelSDKAdapter::ResetForTests();
    StaticOnlineParams::ResetForTests();
    CountingService::ResetForTests();
    DesignService::ResetForTests();
    AttributionService::ResetForTests();
}
