// Front of the attribution service: a few plain events about new users.
#pragma once

#include "platform/RunState.hpp"
#include <string_view>

class AttributionService {
public:
    // Connects the client made for the API key (never logged); without a key it stays unconnected.
    static void Connect(std::string_view apiKey);
    static bool connected() { return connected_(); }
    // The player's data-protection answer: opted out, the client records nothing until opted in again.
    static void OptIn() { optedOut_() = false; }
    static void OptOut() { optedOut_() = true; }
    static bool optedOut() { return optedOut_(); }
    // Events sent before the client connected are lost.
    static void SendEvent(std::string_view eventName);

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        bool connected_ = false;
        bool optedOut_ = false;
    };
    static bool& connected_() { return RunState::Current().Part<RunValues>().connected_; }
    static bool& optedOut_() { return RunState::Current().Part<RunValues>().optedOut_; }
};
