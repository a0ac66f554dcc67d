// Tweens: ease curves, the tween kinds, sequences and loops, the per-frame update and the kill rules.
#include "platform/Tween.hpp"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever the curve's formula gives there (the exponential ones miss by 2^-10).
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return E::linear.run(t, 0.f, 1.f);
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.f, 1.f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.f, 1.f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.f, 1.f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.f, 1.f);
        case Ease::InExpo: return E::exponentialIn.run(t, 0.f, 1.f);
        case Ease::OutExpo: return E::exponentialOut.run(t, 0.f, 1.f);
        case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.f, 1.f);
        case Ease::InBack: return E::backIn.run(t, 0.f, 1.f);
        case Ease::OutBack: return E::backOut.run(t, 0.f, 1.f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.f, 1.f);
        case Ease::InBounce: return E::bounceIn.run(t, 0.f, 1.f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
        case Ease::InOutBounce: return E::bounceInOut.run(t, 0.f, 1.f);
        case Ease::InElastic: return E::elasticIn.run(t, 0.f, 1.f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.f, 1.f);
        case Ease::InOutElastic: return E::elasticInOut.run(t, 0.f, 1.f);
        case Ease::Unset:
        case Ease::OutQuad: break;
    }
    return E::quadraticOut.run(t, 0.f, 1.f);
}

// One entry of a sequence's timeline: a nested tween, or a callback when `tween` is null.
struct SequenceItem {
    float at = 0;   // start on the sequence's timeline
    float end = 0;  // at + the nested tween's whole length (the same sum that sized the sequence)
    TweenState* tween = nullptr;
    std::function<void()> callback;
};

// Every tween lives in TweenSystem::tweens_, sorted by id; a nested one is driven by its sequence
// (`parent`) and dies with it. States are only marked dead while anything may be running and are
// freed at the end of Update, so callbacks may kill or create tweens freely.
struct TweenState {
    enum class Kind : uint8_t { Move, MoveX, MoveY, RotateBy, RotateTo, Scale, Fade, Color, Shake, Sequence };
    using Value = std::array<float, 4>;

    uint32_t id = 0;
    Kind kind = Kind::Move;
    GameObject* object = nullptr;  // the target; for a graphic, its object (what Kill matches)
    Graphic* graphic = nullptr;
    Value from{}, to{};  // start (captured when the tween starts) and end; a shake's rest and last write
    float duration = 0;  // one loop; for a sequence, its timeline
    float delay = 0;
    Ease ease = Ease::Unset;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;

    float elapsed = 0;  // time since the tween was created or reached, delay included
    bool started = false;    // past the delay: start value captured
    bool completed = false;  // OnComplete has had its turn
    bool dead = false;
    bool busy = false;       // inside its own update, where a kill must wait until the update returns
    bool killRequested = false;
    bool completeOnKill = false;
    TweenState* parent = nullptr;

    std::vector<Vec3> shake;  // a shake's offsets from its rest, visited in order, at rest before and after

    std::vector<SequenceItem> items;
    float lastStart = 0;  // where Join puts a tween
    float active = 0;     // time past the delay last walked to
    float playhead = -1;  // position inside the current loop; -1: at 0 with the callbacks at 0 still to run
};

namespace {

using Kind = TweenState::Kind;
constexpr float kPi = 3.14159265358979f;
const TweenSystem* updatingSystem = nullptr;

// --- timing ---

float Full(const TweenState& s) {
    return s.loops < 0 ? std::numeric_limits<float>::infinity() : s.delay + s.duration * static_cast<float>(s.loops);
}

bool AtEnd(const TweenState& s, float t) { return s.loops > 0 && t >= Full(s); }

// The loop that a time past the delay falls in; a loop's last instant belongs to it.
int LoopIndex(const TweenState& s, float active) {
    if (s.duration <= 0 || active <= 0) return 0;
    const int i = static_cast<int>(std::ceil(active / s.duration)) - 1;
    return s.loops > 0 ? std::min(i, s.loops - 1) : i;
}

bool Backwards(const TweenState& s, int loop) { return s.loopType == LoopType::Yoyo && loop % 2 == 1; }
float StartPos(const TweenState& s, int loop) { return Backwards(s, loop) ? s.duration : 0; }
float EndPos(const TweenState& s, int loop) { return Backwards(s, loop) ? 0 : s.duration; }
float LocalPos(const TweenState& s, int loop, float active) {
    const float r = std::clamp(active - static_cast<float>(loop) * s.duration, 0.f, s.duration);
    return Backwards(s, loop) ? s.duration - r : r;
}

// Fraction of one loop that a tween shows at time t (delay included).
float Progress(const TweenState& s, float t) {
    if (s.duration <= 0 || AtEnd(s, t)) return Backwards(s, s.loops > 0 ? s.loops - 1 : 0) ? 0.f : 1.f;
    const float active = std::max(0.f, t - s.delay);
    const int loop = LoopIndex(s, active);
    return LocalPos(s, loop, active) / s.duration;
}

const TweenState& Root(const TweenState& s) { return s.parent ? Root(*s.parent) : s; }
bool Halted(const TweenState& s) {
    const TweenState& root = Root(s);
    return root.dead || root.killRequested;
}

// --- values ---

float Shortest(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void DropDestroyedTarget(TweenState& s) {
    if (s.object && s.object->destroyed()) {
        s.object = nullptr;
        s.graphic = nullptr;
    }
}

TweenState::Value Read(const TweenState& s) {
    const RectTransform& tr = s.object->transform;
    switch (s.kind) {
        case Kind::Move:
        case Kind::Shake: return {tr.localPosition.x, tr.localPosition.y, tr.localPosition.z, 0};
        case Kind::MoveX: return {tr.localPosition.x};
        case Kind::MoveY: return {tr.localPosition.y};
        case Kind::RotateBy:
        case Kind::RotateTo: return {tr.localRotationZ};
        case Kind::Scale: return {tr.localScale.x, tr.localScale.y, tr.localScale.z, 0};
        case Kind::Fade: return {s.graphic->color.a};
        case Kind::Color: return {s.graphic->color.r, s.graphic->color.g, s.graphic->color.b, s.graphic->color.a};
        case Kind::Sequence: break;
    }
    return {};
}

void Write(TweenState& s, const TweenState::Value& v) {
    RectTransform& tr = s.object->transform;
    switch (s.kind) {
        case Kind::Move:
        case Kind::Shake: tr.localPosition = {v[0], v[1], v[2]}; break;
        case Kind::MoveX: tr.localPosition.x = v[0]; break;
        case Kind::MoveY: tr.localPosition.y = v[0]; break;
        case Kind::RotateBy:
        case Kind::RotateTo: tr.localRotationZ = v[0]; break;
        case Kind::Scale: tr.localScale = {v[0], v[1], v[2]}; break;
        case Kind::Fade: s.graphic->color.a = v[0]; break;
        case Kind::Color: s.graphic->color = {v[0], v[1], v[2], v[3]}; break;
        case Kind::Sequence: break;
    }
}

void Capture(TweenState& s) {
    s.started = true;
    DropDestroyedTarget(s);
    if (!s.object) {
        s.from = s.to;
        return;
    }
    s.from = Read(s);
    if (s.kind == Kind::Shake) s.to = s.from;
    // `to` holds the turn for RotateBy and the angle for RotateTo until now.
    if (s.kind == Kind::RotateBy) s.to[0] = s.from[0] + Shortest(s.to[0]);
    // Start from the equivalent angle nearest the target, so the turn ends exactly on it.
    if (s.kind == Kind::RotateTo) s.from[0] = s.to[0] - Shortest(s.to[0] - s.from[0]);
}

std::vector<Vec3> ShakeOffsets(uint32_t seed, float duration, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    const float shakes = std::clamp(static_cast<float>(vibrato) * duration, 1.f, 10000.f);
    const int count = static_cast<int>(std::lround(shakes));
    randomness = std::clamp(randomness, 0.f, 180.f);
    std::minstd_rand random(seed);
    auto uniform = [&random](float low, float high) {
        const auto range = static_cast<float>(random.max() - random.min());
        return low + (high - low) * static_cast<float>(random() - random.min()) / range;
    };
    std::vector<Vec3> offsets;
    offsets.reserve(static_cast<size_t>(count));
    float angle = uniform(0, 360);
    for (int k = 0; k < count; ++k) {
        if (k > 0) angle += 180 + uniform(-randomness, randomness);  // roughly back the other way
        const float rad = angle * kPi / 180;
        const float fall = fadeOut ? 1.f - static_cast<float>(k) / static_cast<float>(count) : 1.f;
        // The shake moves in the xy plane; depth, if it has strength, follows x.
        const float c = std::cos(rad), sn = std::sin(rad);
        offsets.push_back(Vec3{strength.x * c, strength.y * sn, strength.z * c} * fall);
    }
    return offsets;
}

// Straight segments from rest through every offset and back to rest.
Vec3 ShakeOffset(const std::vector<Vec3>& offsets, float progress) {
    if (progress <= 0 || progress >= 1 || offsets.empty()) return {};
    const float x = progress * static_cast<float>(offsets.size() + 1);
    const size_t segment = std::min(static_cast<size_t>(x), offsets.size());
    const float f = x - static_cast<float>(segment);
    const Vec3 a = segment == 0 ? Vec3{} : offsets[segment - 1];
    const Vec3 b = segment == offsets.size() ? Vec3{} : offsets[segment];
    return a * (1 - f) + b * f;
}

void Apply(TweenState& s, float progress) {
    DropDestroyedTarget(s);
    if (!s.object) return;
    const float e = Evaluate(s.ease, progress);
    if (s.kind == Kind::Shake) {
        // `from` is the rest point, `to` what the shake wrote last. An axis that someone else changed since
        // (a scroll of the shaken stage) rests where they put it, so the shake ends there instead of
        // pulling it back.
        Vec3& position = s.object->transform.localPosition;
        const float now[3] = {position.x, position.y, position.z};
        for (size_t k = 0; k < 3; ++k)
            if (now[k] != s.to[k]) s.from[k] = now[k];
        position = Vec3{s.from[0], s.from[1], s.from[2]} + ShakeOffset(s.shake, e);
        s.to = {position.x, position.y, position.z, 0};
        return;
    }
    TweenState::Value v;
    for (size_t k = 0; k < v.size(); ++k) v[k] = s.from[k] * (1 - e) + s.to[k] * e;  // exact at both ends
    Write(s, v);
}

// --- playing ---

void Goto(TweenState& s, float t, bool fire);

void RunOnce(std::function<void()>& action) {
    std::function<void()> run;
    run.swap(action);  // the callback may end the tween that holds it
    if (run) run();
}

// Brings a nested tween to where the sequence's playhead puts it. Tweens the playhead has not reached
// are left alone, and so are those whose time did not change, so a finished one never fights a later tween.
void SeekChild(SequenceItem& item, float playhead, bool fire) {
    TweenState& c = *item.tween;
    const float full = Full(c);
    float t = playhead >= item.end ? full : playhead - item.at;
    if (t < 0 && !c.started && c.elapsed == 0) return;
    t = std::max(t, 0.f);
    if (c.started && t == c.elapsed) return;
    Goto(c, t, fire);
    if (fire && t >= full && !c.completed) {
        c.completed = true;
        RunOnce(c.onComplete);
    }
}

// Moves the playhead inside the current loop: forward in order (callbacks run as they are passed),
// backward in reverse order so earlier tweens win, as they would have at that time.
void MovePlayhead(TweenState& s, float to, bool fire) {
    const float from = s.playhead;
    if (to == from) return;
    s.playhead = to;
    if (to > from) {
        for (size_t k = 0; k < s.items.size(); ++k) {
            SequenceItem& item = s.items[k];
            if (item.tween) SeekChild(item, to, fire);
            else if (fire && from < item.at && item.at <= to && item.callback) item.callback();
            if (Halted(s)) return;
        }
    } else {
        for (size_t k = s.items.size(); k-- > 0;) {
            if (s.items[k].tween) SeekChild(s.items[k], to, fire);
            if (Halted(s)) return;
        }
    }
}

void EnterLoop(TweenState& s, int loop, bool forward) {
    const float at = forward ? StartPos(s, loop) : EndPos(s, loop);
    if (std::max(s.playhead, 0.f) != at) MovePlayhead(s, at, false);  // a restart jumps back silently
    if (at == 0) s.playhead = -1;  // the callbacks at 0 run again on this pass
}

// Walks the sequence loop by loop from where it was to time t.
void SeekSequence(TweenState& s, float t, bool fire) {
    if (s.duration <= 0) {
        MovePlayhead(s, 0, fire);
        return;
    }
    const bool atEnd = AtEnd(s, t);
    const float target = atEnd ? s.duration * static_cast<float>(s.loops) : std::max(0.f, t - s.delay);
    const int first = LoopIndex(s, s.active), last = LoopIndex(s, target);
    const bool forward = target >= s.active;
    for (int loop = first;; loop += forward ? 1 : -1) {
        if (loop != first) EnterLoop(s, loop, forward);
        if (Halted(s)) break;
        float pos = forward ? EndPos(s, loop) : StartPos(s, loop);
        if (loop == last) pos = atEnd ? EndPos(s, loop) : LocalPos(s, loop, target);
        MovePlayhead(s, pos, fire);
        if (Halted(s) || loop == last) break;
    }
    s.active = target;
}

// Shows the tween as it is at time t (delay included); the start value is captured on arrival.
void Goto(TweenState& s, float t, bool fire) {
    if (!s.started) {
        if (t < s.delay) {
            s.elapsed = t;
            return;
        }
        if (s.kind == Kind::Sequence) s.started = true;
        else Capture(s);
    }
    s.elapsed = t;
    if (s.kind == Kind::Sequence) SeekSequence(s, t, fire);
    else Apply(s, Progress(s, t));
}

void Retire(TweenState& s) {
    s.dead = true;
    for (SequenceItem& item : s.items)
        if (item.tween) Retire(*item.tween);
}

void Stop(TweenState& s, bool complete) {
    if (s.dead || s.parent) return;
    if (s.busy) {
        s.killRequested = true;
        s.completeOnKill = s.completeOnKill || complete;
        return;
    }
    if (complete) {
        // An endless tween ends after its current forward pass.
        if (s.loops < 0) {
            int loop = LoopIndex(s, s.started ? std::max(0.f, s.elapsed - s.delay) : 0);
            if (Backwards(s, loop)) ++loop;
            s.loops = loop + 1;
        }
        s.busy = true;
        Goto(s, Full(s), false);
        s.busy = false;
    }
    Retire(s);
    if (complete) {
        s.completed = true;
        RunOnce(s.onComplete);
    }
}

void Advance(TweenState& s, float dt) {
    const bool endless = s.loops < 0 && s.duration > 0;
    const float pair = 2 * s.duration;
    if (endless && dt > 2 * pair) dt -= pair * std::floor(dt / pair - 1);  // a huge frame skips whole loop pairs
    const float t = std::min(s.elapsed + dt, Full(s));
    s.busy = true;
    Goto(s, t, true);
    s.busy = false;
    if (s.killRequested) {
        s.killRequested = false;
        Stop(s, s.completeOnKill);
    } else if (AtEnd(s, t)) {
        Stop(s, true);
    } else if (endless && s.started && s.elapsed - s.delay > pair) {
        // Keep the clock small so an endless tween stays precise; whole loop pairs keep the direction.
        const float shift = pair * (std::ceil((s.elapsed - s.delay) / pair) - 1);
        s.elapsed -= shift;
        s.active -= shift;
    }
}

bool Touches(const TweenState& s, const GameObject& target) {
    if (s.object == &target) return true;
    for (const SequenceItem& item : s.items)
        if (item.tween && Touches(*item.tween, target)) return true;
    return false;
}

TweenState& Add(std::vector<std::unique_ptr<TweenState>>& tweens, uint32_t& nextId, Kind kind, GameObject* object,
                Graphic* graphic, float duration, TweenState::Value to) {
    auto state = std::make_unique<TweenState>();
    state->id = nextId++;
    state->kind = kind;
    state->object = object;
    state->graphic = graphic;
    state->duration = std::max(0.f, duration);
    state->to = to;
    DropDestroyedTarget(*state);  // it runs, but never touches an object that is going away
    tweens.push_back(std::move(state));
    return *tweens.back();
}

// The sequence a build call may change: alive, not started, not inside another sequence.
TweenState* Buildable(TweenState* s, const char* call) {
    if (!s) return nullptr;
    if (s->kind != Kind::Sequence) {
        Log::Error(std::string("Tween::") + call + ": the tween is not a sequence (make one with NewSequence)");
        return nullptr;
    }
    if (s->started || s->elapsed > 0 || s->parent) {
        Log::Error(std::string("Tween::") + call + ": the sequence has started or sits in another sequence");
        return nullptr;
    }
    return s;
}

// Puts a new tween on the sequence's timeline at `at`; the sequence drives it from then on.
bool Nest(TweenState& seq, TweenState& child, bool sameSystem, float at, const char* call) {
    if (!sameSystem || &child == &seq || child.parent || child.started || child.elapsed > 0) {
        Log::Error(std::string("Tween::") + call +
                   ": only a new tween of the same engine that sits in no sequence can be added");
        return false;
    }
    if (child.loops < 0) {
        Log::Error(std::string("Tween::") + call + ": an endless tween inside a sequence plays once");
        child.loops = 1;
    }
    child.parent = &seq;
    seq.items.push_back({at, at + Full(child), &child, {}});
    seq.duration = std::max(seq.duration, seq.items.back().end);
    return true;
}

}  // namespace

// --- the handle ---

TweenState* Tween::State() const {
    if (!system_ || id_ == 0) return nullptr;
    const auto& tweens = system_->tweens_;
    const auto it = std::lower_bound(tweens.begin(), tweens.end(), id_,
                                     [](const std::unique_ptr<TweenState>& s, uint32_t id) { return s->id < id; });
    return it != tweens.end() && (*it)->id == id_ && !(*it)->dead ? it->get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* s = State()) s->ease = ease;  // a sequence's own time stays linear
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenState* s = State();
    if (!s) return *this;
    if (s->started || s->elapsed > 0 || s->parent) {
        Log::Error("Tween::SetLoops: loops are set before the tween starts or joins a sequence");
        return *this;
    }
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenState* s = State();
    if (!s) return *this;
    if (s->started || s->elapsed > 0 || s->parent) {
        Log::Error("Tween::SetDelay: the delay is set before the tween starts or joins a sequence");
        return *this;
    }
    s->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (TweenState* s = State()) s->onComplete = std::move(action);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    TweenState* seq = Buildable(State(), "Append");
    TweenState* child = tween.State();
    if (seq && child && Nest(*seq, *child, tween.system_ == system_, seq->duration, "Append"))
        seq->lastStart = seq->items.back().at;
    return *this;
}

Tween& Tween::Join(Tween tween) {
    TweenState* seq = Buildable(State(), "Join");
    TweenState* child = tween.State();
    if (seq && child) Nest(*seq, *child, tween.system_ == system_, seq->lastStart, "Join");
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (TweenState* seq = Buildable(State(), "AppendInterval")) {
        seq->lastStart = seq->duration;
        seq->duration += std::max(0.f, seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    if (TweenState* seq = Buildable(State(), "AppendCallback")) {
        seq->lastStart = seq->duration;
        seq->items.push_back({seq->duration, seq->duration, nullptr, std::move(action)});
    }
    return *this;
}

void Tween::Kill(bool complete) {
    TweenState* s = State();
    if (!s) return;
    if (s->parent) {
        Log::Error("Tween::Kill: a tween inside a sequence ends with its sequence");
        return;
    }
    Stop(*s, complete);
}

bool Tween::IsActive() const {
    const TweenState* s = State();
    return s && !Halted(*s);
}

// Playing: alive and past its delay (inside a sequence: reached by the sequence).
bool Tween::IsPlaying() const { return IsActive() && State()->started; }

// --- the system ---

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

Tween TweenSystem::MoveLocal(GameObject& target, Vec3 to, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::Move, &target, nullptr, duration, {to.x, to.y, to.z, 0}).id);
}

Tween TweenSystem::MoveLocalX(GameObject& target, float to, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::MoveX, &target, nullptr, duration, {to}).id);
}

Tween TweenSystem::MoveLocalY(GameObject& target, float to, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::MoveY, &target, nullptr, duration, {to}).id);
}

Tween TweenSystem::RotateBy(GameObject& target, float degrees, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::RotateBy, &target, nullptr, duration, {degrees}).id);
}

Tween TweenSystem::RotateTo(GameObject& target, float degrees, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::RotateTo, &target, nullptr, duration, {degrees}).id);
}

Tween TweenSystem::Scale(GameObject& target, Vec3 to, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::Scale, &target, nullptr, duration, {to.x, to.y, to.z, 0}).id);
}

Tween TweenSystem::Fade(Graphic& target, float alpha, float duration) {
    return Tween(this, Add(tweens_, nextId_, Kind::Fade, &target.gameObject(), &target, duration, {alpha}).id);
}

Tween TweenSystem::ColorTo(Graphic& target, Color to, float duration) {
    const TweenState::Value end = {to.r, to.g, to.b, to.a};
    return Tween(this, Add(tweens_, nextId_, Kind::Color, &target.gameObject(), &target, duration, end).id);
}

Tween TweenSystem::ShakePosition(GameObject& target, float duration, Vec3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    TweenState& s = Add(tweens_, nextId_, Kind::Shake, &target, nullptr, duration, {});
    // Seeded by the tween's id: the same run of the game shakes the same way.
    s.shake = ShakeOffsets(s.id, s.duration, strength, vibrato, randomness, fadeOut);
    s.ease = Ease::Linear;  // vibrato counts shakes per second of real time
    return Tween(this, s.id);
}

Tween TweenSystem::NewSequence() {
    return Tween(this, Add(tweens_, nextId_, Kind::Sequence, nullptr, nullptr, 0, {}).id);
}

// A sequence counts as a tween on every object its tweens move, so it ends as a whole.
void TweenSystem::Kill(const GameObject& target, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {  // completing may add tweens
        TweenState& s = *tweens_[i];
        if (!s.dead && !s.parent && Touches(s, target)) Stop(s, complete);
    }
}

void TweenSystem::KillAll() {
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (!tweens_[i]->parent) Stop(*tweens_[i], false);
}

void TweenSystem::Update(float deltaTime) {
    if (updatingSystem == this) {
        Log::Error("TweenSystem::Update: called from a tween callback; ignored");
        return;
    }
    const TweenSystem* outer = std::exchange(updatingSystem, this);
    // Tweens created by callbacks during this update start with the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& s = *tweens_[i];
        if (!s.dead && !s.parent) Advance(s, std::max(0.f, deltaTime));
    }
    updatingSystem = outer;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& s) { return s->dead; });
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<TweenState>& s) {
        return !s->dead && !s->parent && !s->killRequested;
    }));
}
