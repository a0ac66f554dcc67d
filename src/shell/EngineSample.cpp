// The engine sample scene's controller.
#include "shell/EngineSample.hpp"

#include <memory>

#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "publisher/VashelSDKManager.hpp"

// Exercises engine features one at a time through operations bound by name. Each keeps its outcome
// in a counter, flag or string, and those with something to display call Show, which rebuilds the
// whole status line from that state. Sequences, delayed calls and ad callbacks finish later, so
// they change the same fields after the starting call has returned.
void EngineSample::Register() {
    ComponentTypes::Register<EngineSample>()
        .Bind("Tap", &EngineSample::Tap)
        .Bind("StartWaits", &EngineSample::StartWaits)
        .Bind("RunLater", &EngineSample::RunLater)
        .Bind("Delayed", &EngineSample::Delayed)
        .Bind("KeepMarker", &EngineSample::KeepMarker)
        .Bind("NextScene", &EngineSample::NextScene)
        .Bind("ShowInterstitialAd", &EngineSample::ShowInterstitialAd)
        .Bind("ShowRewardAd", &EngineSample::ShowRewardAd);
}

void EngineSample::Fields(FieldVisitor& f) {
    f.Field("status", status);
    f.Field("marker", marker);
    f.Field("nextScene", nextScene);
}

void EngineSample::Start() { Show(); }

// Show leaves this count out, so the status line does not change with it.
void EngineSample::FixedUpdate() { ++fixedSteps; }

void EngineSample::Tap() {
    ++taps;
    Log::Info("EngineSample: tap " + std::to_string(taps));
    Audio::Get().PlayEffect("Sound/s_OK");
    Show();
}

void EngineSample::StartWaits() { StartSequence(Waits()); }

Sequence EngineSample::Waits() {
    co_await Wait(0.5f);
    ++waitsDone;
    Log::Info("EngineSample: waited 0.5 s");
    Show();
    // Starts when the first wait is over: 0.5 s and 1.0 s make the 1.5 s in the log.
    co_await Wait(1.0f);
    ++waitsDone;
    Log::Info("EngineSample: waited 1.5 s");
    Show();
}

void EngineSample::RunLater(float seconds) { Invoke("Delayed", seconds); }

void EngineSample::Delayed() {
    delayedRan = true;
    Log::Info("EngineSample: delayed call ran");
    Show();
}

void EngineSample::KeepMarker() {
    // Needed before NextScene if the marker is to outlive the scene change.
    if (marker) gameObject().engine().DontDestroyOnLoad(marker);
}

void EngineSample::NextScene() {
    if (!nextScene.empty()) gameObject().engine().LoadScene(nextScene);
}

void EngineSample::ShowInterstitialAd() {
    // The callback runs during the request when the pacing gate refuses or nothing is ready.
    auto requesting = std::make_shared<bool>(true);
    // The flag is shared because the callback can outlive this function. Called inside the request
    // it still reads true and gives "ad skipped"; called later it reads false and gives "ad
    // closed". The handle covers a component destroyed in the meantime.
    VashelSDKManager::Instance().PlayInterstitialAd("level_end", [self = Handle<EngineSample>(this), requesting] {
        if (!self) return;
        self->adResult = *requesting ? "ad skipped" : "ad closed";
        self->Show();
    });
    *requesting = false;
}

void EngineSample::ShowRewardAd() {
    VashelSDKManager::Instance().PlayRewardAd(
        "GetTip",
        [self = Handle<EngineSample>(this)] {
            if (!self) return;
            self->adResult = "reward";
            self->Show();
        },
        [self = Handle<EngineSample>(this)] {
            if (!self) return;
            self->adResult = "no reward";
            self->Show();
        });
}

void EngineSample::Show() {
    if (!status) return;
    // Parts without a value are left out. Two taps, one wait, the delayed call and a closed ad
    // give "taps 2 · waits 1 · delayed · ad closed".
    status->text = "taps " + std::to_string(taps) + " · waits " + std::to_string(waitsDone) +
                   (delayedRan ? " · delayed" : "") + (adResult.empty() ? "" : " · " + adResult);
}
