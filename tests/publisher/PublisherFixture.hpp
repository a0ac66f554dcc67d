// Shared test set-up for the publisher layer: a fresh engine, an in-memory settings store, a temporary
// data folder, a scripted native SDK, fixed clocks, and the trace recorded for inspection.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRunState.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "TraceLines.hpp"
#include "publisher/NorvikNativeSdk.hpp"
#include "publisher/VashelUtils.hpp"

// A native SDK whose answers the test sets; it records every call by name.
class FakeNativeSdk : public NorvikNativeSdk {
public:
    bool interstitialReady = false;
    bool videoReady = false;
    std::map<std::string, std::string, std::less<>> config;
    std::vector<std::string> calls;

    bool CallStatic(std::string_view method, std::initializer_list<float> = {}) override;
    bool CallStaticBool(std::string_view method) override;
    std::string ConfigValueForKey(std::string_view key) override;
    int Count(std::string_view method) const;
};

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture();
    ~PublisherFixture() override;

    // The native SDK's enter-game call: starts advertising and analytics.
    void EnterGame();
    // An event message from the native SDK to "AdObject".
    void Native(std::string_view method, const std::string& argument = "");
    void Frames(int count);

    // What the recorded trace shows.
    std::vector<std::string> Logs() const;
    bool Logged(std::string_view text) const;
    // "service:name" of every analytics event, in order.
    std::vector<std::string> Events() const;
    int EventCount(std::string_view service, std::string_view name) const;

    GameRunState run;  // a new run: clock, device, settings, the publisher's run-wide values
    std::filesystem::path dataDir;
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    FakeNativeSdk sdk;
    double clock = 0;  // the pacing gate's clock
    VashelUtils::Clock::time_point today = VashelUtils::LocalDateTime(2026, 4, 10, 12, 0, 0);
    Engine engine;
};
