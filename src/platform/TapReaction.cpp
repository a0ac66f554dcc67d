// The "?" bubble, the refused item's wiggle and the witness of an unanswered tap.
#include "platform/TapReaction.hpp"

#include <algorithm>

#include "platform/DrawnState.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "platform/Tween.hpp"

namespace TapReaction {

namespace {
constexpr Vec2 kAbovePoint{0, 90};
constexpr Vec2 kBubbleSize{96, 104};
constexpr float kPopSeconds = 0.15f;
constexpr float kHoldSeconds = 0.45f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kWiggleDegrees = 14;
}  // namespace

void Puzzled(Engine& engine, Vec2 canvasPoint) {
    // One at a time: a quick second tap moves the bubble instead of stacking another.
    if (GameObject* previous = engine.FindByName(kQuestionName)) engine.Destroy(previous);
    GameObject* bubble = engine.CreateObject(kQuestionName);
    // The limits treat the position as the bubble's centre and the canvas origin as its middle:
    // half the canvas less half the bubble, 48 across and 52 up. Near the top edge the bubble
    // therefore sits less than 90 above the tap.
    const float halfWidth = kCanvasSize.x / 2 - kBubbleSize.x / 2;
    const float halfHeight = kCanvasSize.y / 2 - kBubbleSize.y / 2;
    bubble->transform.SetSize(kBubbleSize);
    bubble->transform.SetWorldPosition({std::clamp(canvasPoint.x + kAbovePoint.x, -halfWidth, halfWidth),
                                        std::clamp(canvasPoint.y + kAbovePoint.y, -halfHeight, halfHeight)});
    bubble->transform.localScale = {0.5f, 0.5f, 1};
    auto* image = bubble->AddComponent<ImageComponent>();
    image->sprite = Resources::Get().LoadImage(kQuestionImage);
    image->raycastTarget = false;
    TweenSystem& tweens = engine.tweens();
    // Pop, hold and fade take 0.15 + 0.45 + 0.25 = 0.85 seconds, and then the bubble removes
    // itself.
    tweens.NewSequence()
        .Append(tweens.Scale(*bubble, {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kHoldSeconds)
        .Append(tweens.Fade(*image, 0, kFadeSeconds))
        .AppendCallback([bubble = Handle<GameObject>(bubble)] {
            // The callback runs later, when a second tap may already have destroyed this bubble,
            // so it holds a handle and checks it.
            if (bubble) bubble->engine().Destroy(bubble.get());
        });
}

void Refused(GameObject& item) {
    TweenSystem& tweens = item.engine().tweens();
    tweens.Kill(item, true);  // a wiggle still running ends at its angle first
    // Read only after the kill: an angle taken mid-wiggle would become the new resting angle, and
    // repeated refusals would leave the item tilted.
    const float angle = item.transform.localRotationZ;
    // From angle 0 the item goes to 14, -14, 7 and back to 0 in 0.33 seconds. The second step
    // lasts twice as long as the first because it swings twice as far.
    tweens.NewSequence()
        .Append(tweens.RotateTo(item, angle + kWiggleDegrees, 0.06f))
        .Append(tweens.RotateTo(item, angle - kWiggleDegrees, 0.12f))
        .Append(tweens.RotateTo(item, angle + kWiggleDegrees / 2, 0.09f))
        .Append(tweens.RotateTo(item, angle, 0.06f));
}

void RefusedAt(GameObject& thing, Vec2 canvasPoint) {
    Refused(thing);
    Puzzled(thing.engine(), canvasPoint);
}

Witness::Witness(const Engine& engine)
    : engine_(engine), drawn_(DrawnStateOf(engine)), started_(engine.startedWorkCount()) {}

// The count catches work that has started but not yet altered the picture. Ask before showing a
// "?" or a wiggle, which start sequences of their own.
bool Witness::Unchanged() const {
    return !engine_.sceneLoadPending() && engine_.startedWorkCount() == started_ && DrawnStateOf(engine_) == drawn_;
}

}  // namespace TapReaction
