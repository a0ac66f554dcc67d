// Tweens: timed changes of a transform or a colour with ease curves, sequences and loops,
// advanced once per frame by the engine and killable per target.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Vec.hpp"

class GameObject;
class Graphic;

enum class Ease {
    Unset,  // the default curve (out-quad)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// The eased fraction of progress t in 0…1.
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

class TweenSystem;
struct TweenState;

// A handle to a tween or a tween sequence; it stays safe to use after the tween ended.
class Tween {
public:
    Tween() = default;
    Tween& SetEase(Ease ease);
    // loops -1: endless. A Yoyo loop plays forward then backward, each counting as one loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> action);
    // Sequences: append runs after what is there; join runs alongside the last appended.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> action);
    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsPlaying() const;

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, uint32_t id) : system_(system), id_(id) {}
    TweenState* State() const;
    TweenSystem* system_ = nullptr;
    uint32_t id_ = 0;
};

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();

    Tween MoveLocal(GameObject& target, Vec3 to, float duration);
    Tween MoveLocalX(GameObject& target, float to, float duration);
    Tween MoveLocalY(GameObject& target, float to, float duration);
    // Rotates about z by `degrees` relative to the current angle, taking the shorter way round.
    Tween RotateBy(GameObject& target, float degrees, float duration);
    // Rotates to an absolute z angle, the shorter way round.
    Tween RotateTo(GameObject& target, float degrees, float duration);
    Tween Scale(GameObject& target, Vec3 to, float duration);
    Tween Fade(Graphic& target, float alpha, float duration);
    Tween ColorTo(Graphic& target, Color to, float duration);
    // Shakes the local position around where it is; it returns there at the end.
    // vibrato: oscillations per second; randomness: 0…180 degrees of direction change; fadeOut: the
    // strength falls to zero over the duration.
    Tween ShakePosition(GameObject& target, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);
    // An empty sequence to append tweens, intervals and callbacks to.
    Tween NewSequence();

    // Kills every tween whose target is the object or one of its graphics.
    void Kill(const GameObject& target, bool complete = false);
    void KillAll();

    // Advances every playing tween by the frame time.
    void Update(float deltaTime);
    size_t ActiveCount() const;
    // Tweens and sequences made so far, ever rising.
    uint32_t MadeCount() const { return nextId_ - 1; }

private:
    friend class Tween;
    std::vector<std::unique_ptr<TweenState>> tweens_;
    uint32_t nextId_ = 1;
};
