// The simulated ad network's full-screen advertisement: an interstitial with a close button, or a
// rewarded video that counts down and grants the reward only when watched to the end. It sits on a
// surviving root object kept in front of everything, so its backdrop takes every tap while it is up.
#pragma once
#include <functional>
#include <string_view>

#include "platform/Component.hpp"

class TextComponent;

class AdOverlay : public Component {
public:
    static constexpr std::string_view kTypeName = "AdOverlay";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    enum class Format { Interstitial, Rewarded };

    static constexpr float kVideoSeconds = 5.0f;
    // Without a window nobody taps: an interstitial closes after this long, a watched video this long
    // after its end.
    static constexpr float kInterstitialAutoCloseSeconds = 3.0f;
    static constexpr float kVideoAutoCloseDelay = 0.5f;
    // The close button shows this long after the overlay opens, so the second tap of a double tap on the
    // button that opened it cannot close it at once.
    static constexpr float kCloseShowsAfterSeconds = 0.8f;

    // What the overlay tells the ad network.
    struct Listener {
        std::function<void()> clicked;                 // the player tapped the advertised offer
        std::function<void(bool watchedToEnd)> closed;  // the overlay is gone
    };

    static AdOverlay& Open(Format format, bool autoClose, Listener listener);
    // The simulated native advertisement: a card on a root of its own (in front of the screen it is shown
    // on, gone with that screen), filling the canvas rectangle of `centre` and `size`.
    static GameObject* OpenNativeCard(Vec2 centre, Vec2 size);

    Format format() const { return format_; }
    bool watchedToEnd() const { return shownSeconds_ >= kVideoSeconds; }

    void Update() override;

    // Bound operations of the overlay's buttons.
    void Close();
    void Install();

private:
    void BuildInterstitial();
    void BuildRewarded();
    void ShowProgress();

    Format format_ = Format::Interstitial;
    bool autoClose_ = false;
    bool closed_ = false;
    float shownSeconds_ = 0;
    Listener listener_;
    TextComponent* countdown_ = nullptr;
    int countdownShown_ = -1;  // the seconds left that the countdown says; 0: the reward is earned
    GameObject* progressFill_ = nullptr;
    GameObject* movingCup_ = nullptr;
    GameObject* closeButton_ = nullptr;
};
