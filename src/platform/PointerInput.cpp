// Pointer event dispatch and the front-to-back hit test.
#include "platform/PointerInput.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"

namespace {

bool IsHitTestable(const GameObject& object) {
    for (const auto& c : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    }
    return false;
}

// Collects parents before children, in drawing order. An inactive or covered object hides its
// whole subtree, but one that merely misses the point does not: a child reaching outside its
// parent can still be hit.
void CollectHits(GameObject* object, Vec2 point, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy() || object->covered()) return;
    if (IsHitTestable(*object) && object->transform.Contains(point)) out.push_back(object);
    for (GameObject* child : object->children()) CollectHits(child, point, out);
}

}  // namespace

void PointerInput::RaycastAll(Vec2 canvasPoint, std::vector<GameObject*>& out) const {
    out.clear();
    for (GameObject* root : engine_.roots()) CollectHits(root, canvasPoint, out);
    std::reverse(out.begin(), out.end());  // drawing order is back to front
}

// hits_ is shared scratch space that each call to Raycast or RaycastBeneath overwrites; it spares
// a new vector per query.
GameObject* PointerInput::Raycast(Vec2 canvasPoint) const {
    RaycastAll(canvasPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

GameObject* PointerInput::RaycastBeneath(Vec2 canvasPoint, const GameObject& overlay) const {
    RaycastAll(canvasPoint, hits_);
    for (GameObject* hit : hits_) {
        bool inside = false;
        // Climbs from the hit to its root; meeting the overlay on the way, or at the hit itself,
        // rules the hit out.
        for (const GameObject* o = hit; o && !inside; o = o->parent()) inside = o == &overlay;
        if (!inside) return hit;
    }
    return nullptr;
}

void PointerInput::PassPressThrough(const GameObject& overlay) {
    const Engine::Busy busy(engine_);
    // Once a drag has begun, the gesture stays with its target.
    if (!held_ || dragging_) return;
    GameObject* hit = RaycastBeneath(pressPosition_, overlay);
    // Replaces the targets that Press chose before it called the handler, so the later Move and
    // Release go to what lies beneath.
    pressTarget_ = FindHandler(hit, kPointerDown | kPointerUp);
    clickTarget_ = FindHandler(hit, kPointerClick);
    dragTarget_ = FindHandler(hit, kBeginDrag | kDrag | kEndDrag);
    pressCanDrag_ = dragTarget_.get() != nullptr;
    Send(pressTarget_.get(), kPointerDown, PointerEvent{pressPosition_, pressPosition_, {}, hit});
}

// Returns the nearest object, from the hit upwards, with an enabled component that handles at
// least one of the given events. That is how a press on a label reaches the button around it.
GameObject* PointerInput::FindHandler(GameObject* hit, unsigned handler) const {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components())
            if ((c->PointerHandlers() & handler) && c->isActiveAndEnabled()) return o;
    }
    return nullptr;
}

// Takes one event flag, not a combination, since the switch matches single values. Each enabled
// component of the target that handles it gets the event.
void PointerInput::Send(GameObject* target, unsigned handler, const PointerEvent& event) const {
    if (!target) return;
    // Handlers may add components; walk by index.
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (!(c->PointerHandlers() & handler) || !c->isActiveAndEnabled()) continue;
        switch (handler) {
            case kPointerDown: c->OnPointerDown(event); break;
            case kPointerUp: c->OnPointerUp(event); break;
            case kPointerClick: c->OnPointerClick(event); break;
            case kBeginDrag: c->OnBeginDrag(event); break;
            case kDrag: c->OnDrag(event); break;
            case kEndDrag: c->OnEndDrag(event); break;
            case kDrop: c->OnDrop(event); break;
            default: break;
        }
    }
}

void PointerInput::Press(Vec2 canvasPoint) {
    const Engine::Busy busy(engine_);  // a handler's LoadSceneNow waits for the end of the frame
    // A second press first ends the one in progress at its last position, so its target still gets
    // its release event.
    if (held_) Release(position_);
    held_ = true;
    dragging_ = false;
    position_ = pressPosition_ = canvasPoint;
    GameObject* hit = Raycast(canvasPoint);
    pressTarget_ = FindHandler(hit, kPointerDown | kPointerUp);
    clickTarget_ = FindHandler(hit, kPointerClick);
    dragTarget_ = FindHandler(hit, kBeginDrag | kDrag | kEndDrag);
    pressCanDrag_ = dragTarget_.get() != nullptr;
    const PointerEvent event{canvasPoint, canvasPoint, {}, hit};
    Send(pressTarget_.get(), kPointerDown, event);
}

void PointerInput::Move(Vec2 canvasPoint) {
    const Engine::Busy busy(engine_);
    const Vec2 delta = canvasPoint - position_;
    // Kept up to date without a press too, so position() follows the pointer.
    position_ = canvasPoint;
    if (!held_) return;
    const PointerEvent event{canvasPoint, pressPosition_, delta, nullptr};
    if (!dragging_) {
        const Vec2 moved = canvasPoint - pressPosition_;
        // The distance is measured from the press point, not from the last move, so small steps
        // add up; (6, 8) away is exactly 10 and starts a drag. With nothing to drag, the press can
        // still end as a click however far it moves.
        if (!pressCanDrag_ || std::hypot(moved.x, moved.y) < kDragThreshold) return;
        dragging_ = true;
        clickTarget_.reset();  // a drag is never a click
        Send(dragTarget_.get(), kBeginDrag, event);
    }
    // The move that crosses the threshold sends begin drag and then drag.
    Send(dragTarget_.get(), kDrag, event);
}

void PointerInput::Release(Vec2 canvasPoint) {
    const Engine::Busy busy(engine_);
    if (!held_) return;
    // A release elsewhere counts as a move first, so a jump past the threshold ends as a drag and
    // not as a click.
    if (canvasPoint != position_) Move(canvasPoint);
    held_ = false;
    GameObject* hit = Raycast(canvasPoint);
    const PointerEvent event{canvasPoint, pressPosition_, {}, hit};
    Send(pressTarget_.get(), kPointerUp, event);
    if (dragging_) {
        // The drop goes to what lies under the pointer, before the dragged object hears that its
        // drag has ended.
        Send(FindHandler(hit, kDrop), kDrop, event);
        Send(dragTarget_.get(), kEndDrag, event);
    } else if (clickTarget_ && FindHandler(hit, kPointerClick) == clickTarget_.get()) {
        Send(clickTarget_.get(), kPointerClick, event);
    }
    dragging_ = false;
    pressTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
}

// Sends no release or end-drag event to the targets it drops.
void PointerInput::Reset() {
    held_ = dragging_ = false;
    pressTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
}
