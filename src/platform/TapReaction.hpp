// The visible answer to a tap that changes nothing and to a refused drop, the same in every screen: a small
// "?" pops up at the tap and fades, and a refused item wiggles as it goes back. Neither takes taps, so
// neither is ever in the way of what runs.
#pragma once
#include <cstdint>

#include "platform/Vec.hpp"

class Engine;
class GameObject;

namespace TapReaction {

inline constexpr const char* kQuestionImage = "UI/tap_question";
inline constexpr const char* kQuestionName = "TapQuestion";

// A "?" just above the canvas point, kept on the canvas.
void Puzzled(Engine& engine, Vec2 canvasPoint);
// The item turns a little to each side and back to its angle.
void Refused(GameObject& item);
// Both: what was turned away (a locked card, a dropped item nobody took) wiggles, and a "?" shows at the point.
void RefusedAt(GameObject& thing, Vec2 canvasPoint);

// What a tap's handlers could change, taken before they run: afterwards Unchanged() tells whether they
// showed, hid, moved or recoloured nothing and started nothing that will (a sequence, a delayed call, a
// tween, a scene load).
class Witness {
public:
    explicit Witness(const Engine& engine);
    bool Unchanged() const;

private:
    const Engine& engine_;
    uint64_t drawn_;
    uint64_t started_;
};

}  // namespace TapReaction
