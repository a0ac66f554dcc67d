// The timeline player.
#include "platform/TimelinePlayer.hpp"

#include <algorithm>

#include "platform/Audio.hpp"
#include "platform/AudioSource.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/SignalReceiver.hpp"
#include "platform/Time.hpp"

namespace {
// t is not clamped, so an ease that overshoots 1 carries the value past b. Positions, scales and
// angles travel through here as colours too: (100, 0) to (120, -40) at 0.5 gives (110, -20).
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void TimelinePlayer::Register() {
    // SignalReceiver declares no Register of its own, so it is registered here, beside the player
    // that runs it.
    ComponentTypes::Register<TimelinePlayer>().Bind("Play", &TimelinePlayer::Play).Bind("Stop", &TimelinePlayer::Stop);
    ComponentTypes::Register<SignalReceiver>();
}

void TimelinePlayer::Fields(FieldVisitor& f) {
    f.Field("timeline", timeline);
    f.Field("playOnAwake", playOnAwake);
    f.Field("audioSource", audioSource);
}

// Marked as prepared even when it fails, so Play neither tries again nor logs the problems of a
// Prepare the caller made itself. Targets are looked up once, here; Play and Advance use what was
// found.
bool TimelinePlayer::Prepare(std::vector<std::string>& errors) {
    prepared_ = true;
    const size_t before = errors.size();
    loaded_ = Timeline::Load(timeline, errors);
    // The old entries point into the timeline just replaced, so they go before anything else can
    // read them.
    clips_.clear();
    if (!loaded_) return false;
    const Engine& engine = gameObject().engine();
    for (size_t t = 0; t < loaded_->tracks.size(); ++t) {
        const TimelineTrack& track = loaded_->tracks[t];
        GameObject* target = track.target.empty() ? nullptr : engine.Find(track.target);
        if (!track.target.empty() && !target)
            errors.push_back(timeline + ", tracks[" + std::to_string(t) + "].target: no object at path \"" + track.target + "\"");
        for (const TimelineClip& clip : track.clips) {
            Graphic* graphic = nullptr;
            if (target && (clip.action == TimelineAction::Fade || clip.action == TimelineAction::Tint)) {
                // An Image is preferred; the Text is used only on an object without one.
                graphic = target->GetComponent<ImageComponent>();
                if (!graphic) graphic = target->GetComponent<TextComponent>();
                if (!graphic)
                    errors.push_back(timeline + ", tracks[" + std::to_string(t) + "]: " + track.target +
                                     " has no Image or Text to fade or tint");
            }
            if (clip.action == TimelineAction::Signal) {
                std::vector<SignalReceiver*> receivers;
                // The same search and name comparison as in Fire, so a signal nobody would answer
                // is reported before playback.
                gameObject().GetComponentsInChildren<SignalReceiver>(receivers, true);
                const bool heard = std::any_of(receivers.begin(), receivers.end(),
                                               [&](const SignalReceiver* r) { return r->signal == clip.name; });
                if (!heard)
                    errors.push_back(timeline + ": signal \"" + clip.name + "\" has no SignalReceiver under " + gameObject().Path());
            }
            // The clip pointer leads into loaded_, which must stay untouched while clips_ is in
            // use. The size before the push numbers clips across all tracks: after a first track
            // of three, the next track's first clip gets 3.
            clips_.push_back({&clip, target, graphic, clips_.size(), false, false, Color{}});
        }
    }
    // By start time; clips starting together keep the timeline's order.
    std::sort(clips_.begin(), clips_.end(), [](const ClipState& a, const ClipState& b) {
        // std::sort does not keep equal elements in order, hence the tie-break on order.
        return a.clip->at != b.clip->at ? a.clip->at < b.clip->at : a.order < b.order;
    });
    // Compared with the count on entry because the caller's list may already hold messages. One
    // new problem refuses the whole timeline, and without loaded_ Play does nothing.
    if (errors.size() == before) return true;
    loaded_.reset();
    clips_.clear();
    return false;
}

void TimelinePlayer::Start() {
    if (playOnAwake) Play();
}

void TimelinePlayer::Play() {
    if (!prepared_) {
        std::vector<std::string> errors;
        if (!Prepare(errors))
            for (const std::string& error : errors) Log::Error("TimelinePlayer on " + gameObject().Path() + ": " + error);
    }
    if (!loaded_) return;
    // Clearing begun also makes clips without a "from" read their starting value afresh on a
    // replay.
    for (ClipState& state : clips_) state.begun = state.done = false;
    time_ = 0;
    playing_ = true;
    // Clips at 0 take effect at once instead of a frame later. playing_ has to be set first, or
    // Advance would return without running them.
    Advance(0);
}

void TimelinePlayer::Update() {
    if (!playing_) return;
    const float end = loaded_->duration;
    // Capped at the duration so the last step lands exactly on it: at 11.99 of 12 with a 0.02
    // frame, it goes to 12, not 12.01. Clips that start after the duration never run.
    Advance(std::min(time_ + Time::deltaTime(), end));
    if (playing_ && time_ >= end) Stop();
}

void TimelinePlayer::Stop() {
    if (!playing_) return;
    // Cleared before the listeners run, so a listener that calls Stop returns at the guard above.
    // The music is restored before them too, so music a listener starts is not replaced by the old
    // one.
    playing_ = false;
    RestoreMusic();
    NotifyStopped();
}

void TimelinePlayer::OnDestroy() {
    // Leaving the scene while it plays stops it, as a skip does.
    Stop();
    // Stop has already done this unless a stop listener called Play again and a clip at 0 replaced
    // the music once more.
    RestoreMusic();
}

void TimelinePlayer::RestoreMusic() {
    if (!musicReplaced_) return;
    musicReplaced_ = false;
    // The timeline's music gives way to what played before it.
    if (musicBefore_.empty()) Audio::Get().StopMusic();
    else Audio::Get().PlayMusic(musicBefore_);
}

void TimelinePlayer::NotifyStopped() {
    // A copy, because a listener may add another through OnStopped and so move the vector being
    // walked. The added one is first heard at the next stop.
    const auto listeners = stopped_;
    for (const auto& listener : listeners) listener(*this);
}

void TimelinePlayer::Advance(float to) {
    time_ = to;
    // In start order, so a later clip on the same target wins; a listener may stop the player mid-way.
    for (ClipState& state : clips_) {
        if (!playing_) return;
        const TimelineClip& clip = *state.clip;
        if (state.done || clip.at > to) continue;
        if (!Timeline::ActsOnTarget(clip.action) || clip.action == TimelineAction::Show || clip.action == TimelineAction::Hide) {
            // Marked before firing: a signal's calls may reach Play, which clears the flags, and
            // marking afterwards would undo that for this clip.
            state.done = true;
            Fire(state);
            continue;
        }
        if (!state.target) continue;
        // The start value is taken once and kept; reading it each frame would ease from an already
        // moved value.
        if (!state.begun) {
            state.begun = true;
            state.from = clip.from ? *clip.from : Current(state);
        }
        // A clip at 1 lasting 2 seconds is at 0.75 when the time is 2.5. A zero length counts as
        // finished, avoiding a division by zero, and a frame that jumps past the end still applies
        // the final value.
        const float progress = clip.length <= 0 ? 1.0f : std::clamp((to - clip.at) / clip.length, 0.0f, 1.0f);
        Apply(state, Evaluate(clip.ease, progress));
        if (progress >= 1.0f) state.done = true;
    }
}

Color TimelinePlayer::Current(const ClipState& state) const {
    const RectTransform& t = state.target->transform;
    switch (state.clip->action) {
        case TimelineAction::Move: return {t.localPosition.x, t.localPosition.y, 0, 0};
        case TimelineAction::Scale: return {t.localScale.x, t.localScale.y, 0, 0};
        case TimelineAction::Rotate: return {t.localRotationZ, 0, 0, 0};
        case TimelineAction::Fade: return {state.graphic ? state.graphic->color.a : 1, 0, 0, 0};
        case TimelineAction::Tint: return state.graphic ? state.graphic->color : Color::White();
        default: return {};
    }
}

// Only x and y are written for move and scale, and only alpha for fade, so z and the tint's red,
// green and blue survive.
void TimelinePlayer::Apply(ClipState& state, float eased) {
    const Color v = Lerp(state.from, state.clip->to, eased);
    RectTransform& t = state.target->transform;
    switch (state.clip->action) {
        case TimelineAction::Move: t.localPosition.x = v.r, t.localPosition.y = v.g; break;
        case TimelineAction::Scale: t.localScale.x = v.r, t.localScale.y = v.g; break;
        case TimelineAction::Rotate: t.localRotationZ = v.r; break;
        case TimelineAction::Fade: if (state.graphic) state.graphic->color.a = v.r; break;
        case TimelineAction::Tint: if (state.graphic) state.graphic->color = v; break;
        default: break;
    }
}

void TimelinePlayer::Fire(const ClipState& state) {
    const TimelineClip& clip = *state.clip;
    switch (clip.action) {
        case TimelineAction::Show:
        case TimelineAction::Hide:
            if (state.target) state.target->SetActive(clip.action == TimelineAction::Show);
            break;
        case TimelineAction::Music:
            // Noted only for the first music clip; a second would otherwise record the timeline's
            // own music as what to go back to.
            if (!musicReplaced_) {
                musicReplaced_ = true;
                musicBefore_ = Audio::Get().currentMusic();
            }
            if (audioSource) {
                audioSource->clip = clip.name;
                audioSource->loop = true;
                audioSource->Play();
            } else {
                Audio::Get().PlayMusic(clip.name);
            }
            break;
        case TimelineAction::Effect: Audio::Get().PlayEffect(clip.name, audioSource ? audioSource->volume : 1.0f); break;
        case TimelineAction::Signal: {
            std::vector<SignalReceiver*> receivers;
            gameObject().GetComponentsInChildren<SignalReceiver>(receivers, true);
            for (SignalReceiver* receiver : receivers)
                if (receiver->signal == clip.name) RunCalls(receiver->reaction);
            break;
        }
        default: break;
    }
}
