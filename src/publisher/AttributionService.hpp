// Front of the attribution service: a few plain events about new users.
#pragma once

#include "platform/RunState.hpp"
#include <string_view>

class AttributionService {
public:
    // Connects the client made for the API key (never logged); without a key it stays unconnected.
    static void Connect(std::string_view apiKey);
    static bool connected() { return connected_(); }
    // Events sent before the client connected are lost.
    static void SendEvent(std::string_view eventName);

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        bool connected_ = false;
    };
    static bool& connected_() { return RunState::Current().Part<RunValues>().connected_; }
};
