// The engine sample scene's controller: taps, a timed sequence, fixed steps, a delayed call and a scene
// change with a survivor, and debug advertisements, each visible on screen and in the trace.
#pragma once
#include "platform/Component.hpp"

class TextComponent;

class EngineSample : public Component {
public:
    static constexpr std::string_view kTypeName = "EngineSample";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    TextComponent* status = nullptr;
    GameObject* marker = nullptr;
    std::string nextScene;

    int taps = 0;
    int fixedSteps = 0;
    int waitsDone = 0;
    bool delayedRan = false;
    std::string adResult;  // what the latest debug advertisement ended with

    void Start() override;
    void FixedUpdate() override;
    void Fields(FieldVisitor& f) override;

    // Bound operations.
    void Tap();
    void StartWaits();
    void RunLater(float seconds);
    void Delayed();
    void KeepMarker();
    void NextScene();
    // Debug: an interstitial through the pacing gate, and a rewarded video.
    void ShowInterstitialAd();
    void ShowRewardAd();

private:
    Sequence Waits();
    void Show();
};
