// The reward button's pulse.
#include "widgets/RewardButtonAnimation.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Time.hpp"

namespace MirvoEditor {

namespace {
// Counts up a delay, then runs a looping grow-and-shrink on the button until it is tapped. Update
// starts the tween sequence once and Tap ends it; isAnimate is the latch between them, set by
// whichever comes first, so a tap during the delay also prevents the pulse.
constexpr float kPulseScale = 1.05f;
}

void RewardButtonAnimation::Register() {
    ComponentTypes::Register<RewardButtonAnimation>().Bind("Tap", &RewardButtonAnimation::Tap);
}

void RewardButtonAnimation::Fields(FieldVisitor& f) {
    f.Field("scalingWaitTime", scalingWaitTime);
    f.Field("scalingWaitTimer", scalingWaitTimer);
    f.Field("scalingAnimationTime", scalingAnimationTime);
    f.Field("isAnimate", isAnimate);
}

void RewardButtonAnimation::Update() {
    if (isAnimate) return;
    scalingWaitTimer += Time::deltaTime();
    // With the default of 5 the pulse begins on the first frame whose total exceeds 5 seconds; at
    // exactly 5 it still waits.
    if (scalingWaitTimer <= scalingWaitTime) return;
    isAnimate = true;
    TweenSystem& tweens = gameObject().engine().tweens();
    // Each half lasts scalingAnimationTime, so at 0.75 one pulse to 1.05 and back takes 1.5
    // seconds.
    tweens.NewSequence()
        .Append(tweens.Scale(gameObject(), Vec3{1, 1, 1} * kPulseScale, scalingAnimationTime).SetEase(Ease::Linear))
        .Append(tweens.Scale(gameObject(), {1, 1, 1}, scalingAnimationTime).SetEase(Ease::Linear))
        .SetLoops(-1);
}

void RewardButtonAnimation::Tap() {
    // Killed before the scale is reset, since a running tween would overwrite it and could leave
    // the button enlarged.
    gameObject().engine().tweens().Kill(gameObject());
    gameObject().transform.localScale = {1, 1, 1};
    // Switched off for good: nothing enables it again, so the pulse never returns for this button.
    isAnimate = true;
    SetEnabled(false);
}

}  // namespace MirvoEditor
