// Plays an authored timeline on the frame clock: clips move, scale, rotate, fade, tint, show and hide
// scene objects; sounds play through the player's audio source (so its volume applies); signals run the
// SignalReceivers on the player's object and its children. The timeline's music replaces the music that
// plays until playback stops. Listeners hear when playback stops: at the timeline's end, or when it is
// stopped (a skip, or the scene being left while it plays).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Timeline.hpp"

class AudioSource;
class GameObject;
class Graphic;
class SignalReceiver;

class TimelinePlayer : public Component {
public:
    static constexpr std::string_view kTypeName = "TimelinePlayer";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    std::string timeline;               // resource path, "Timelines/<name>"
    bool playOnAwake = true;
    AudioSource* audioSource = nullptr;  // the cut-scene's own source; none: the players' base volume

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Loads the timeline and resolves its targets; false with every problem named when it cannot play.
    bool Prepare(std::vector<std::string>& errors);
    void Play();
    // Stops where it is; the stop listeners run if it was playing.
    void Stop();
    bool playing() const { return playing_; }
    float time() const { return time_; }
    float duration() const { return loaded_ ? loaded_->duration : 0; }

    // Runs after every stop, with the player.
    void OnStopped(std::function<void(TimelinePlayer&)> listener) { stopped_.push_back(std::move(listener)); }

private:
    struct ClipState {
        const TimelineClip* clip;
        GameObject* target;
        Graphic* graphic;  // fade and tint
        size_t order;      // place in the timeline file
        bool begun = false;
        bool done = false;
        Color from;
    };
    void Advance(float to);
    void Apply(ClipState& state, float progress);
    Color Current(const ClipState& state) const;
    void Fire(const ClipState& state);
    void NotifyStopped();
    void RestoreMusic();

    std::optional<Timeline> loaded_;
    std::vector<ClipState> clips_;  // every clip, in order of start time
    std::vector<std::function<void(TimelinePlayer&)>> stopped_;
    float time_ = 0;
    bool playing_ = false;
    bool prepared_ = false;
    bool musicReplaced_ = false;
    std::string musicBefore_;  // the music that played before the timeline's own
};
