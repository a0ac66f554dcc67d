// The publisher's native SDK as this desktop build has it: a simulated ad network behind the bridge.
// Loads answer after a short delay, filled or not by the fill mode (flaky from a seeded random source,
// so runs repeat); shows put an AdOverlay in the game window; enter-game is called once per run; the
// remote configuration comes from "remote-config.json" in the data folder.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/RunState.hpp"
#include "publisher/AdOverlay.hpp"
#include "publisher/NorvikNativeSdk.hpp"

class SimulatedAdNetwork : public Component, public NorvikNativeSdk {
public:
    static constexpr std::string_view kTypeName = "SimulatedAdNetwork";
    std::string_view TypeName() const override { return kTypeName; }

    enum class Fill { Fill, NoFill, Flaky };
    static std::optional<Fill> FillFromName(std::string_view name);

    struct Options {
        Fill fill = Fill::Fill;
        bool autoClose = false;     // no window: overlays close by themselves
        bool enterAtStart = false;  // the run starts past the title: enter the game at install
        uint32_t seed = RunState::kFixedSeed;  // the run's seed, for the flaky fill
    };

    static constexpr float kLoadSeconds = 0.5f;

    // Makes the network on its own surviving object and installs it as the bridge's native SDK.
    static SimulatedAdNetwork& Install(const Options& options);

    bool CallStatic(std::string_view method, std::initializer_list<float> numbers = {}) override;
    bool CallStaticBool(std::string_view method) override;
    std::string ConfigValueForKey(std::string_view key) override;

    bool interstitialCached() const { return interstitialCached_; }
    bool videoCached() const { return videoCached_; }
    AdOverlay* overlay() const { return overlay_; }
    GameObject* nativeCard() const { return nativeCard_.get(); }

    void Update() override;
    void OnDestroy() override;

private:
    // Something the network does later, in the order it was posted among those due.
    struct Pending {
        double due;
        std::function<void()> action;
    };

    void Post(float delay, std::function<void()> action);
    // Sends an event message to "AdObject" after the delay.
    void PostMessage(float delay, std::string method, std::string argument = {});
    void RunDue();
    void AnswerLoad(AdOverlay::Format format);
    void Show(AdOverlay::Format format);
    void Closed(AdOverlay::Format format, bool watchedToEnd);
    void ShowNativeCard();
    void RemoveNativeCard();
    bool Fills();
    void ReadRemoteConfig();

    Options options_;
    std::mt19937 random_;
    std::vector<Pending> pending_;
    bool interstitialCached_ = false;
    bool videoCached_ = false;
    AdOverlay* overlay_ = nullptr;
    Handle<GameObject> nativeCard_;
    int64_t initSuccessFrame_ = -1;
    bool entered_ = false;
    std::optional<std::map<std::string, std::string, std::less<>>> remoteConfig_;
};
