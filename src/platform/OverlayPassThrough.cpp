// Presses that go through an overlay to what it points at.
#include "platform/OverlayPassThrough.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"

namespace {
// Climbs from `object` through its parents. An object counts as within itself, and a null one is
// within nothing.
bool Within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

void OverlayPassThrough::Fields(FieldVisitor& f) {
    f.Field("target", target);
    f.Field("pointer", pointer);
}

GameObject* OverlayPassThrough::Shown() const {
    // A set `target` decides alone: while it is inactive there is nothing shown, and `pointer` is
    // not tried.
    if (target) return target->activeInHierarchy() ? target : nullptr;
    if (!pointer) return nullptr;
    return gameObject().engine().input().RaycastBeneath(pointer->transform.WorldPosition(), gameObject());
}

void OverlayPassThrough::OnPointerDown(const PointerEvent& event) {
    PointerInput& input = gameObject().engine().input();
    const GameObject* shown = Shown();
    // The press may land on a child of the thing shown, such as a label on it, hence the climb
    // through the parents.
    if (!shown || !Within(input.RaycastBeneath(event.position, gameObject()), shown)) return;
    if (const Button* button = gameObject().GetComponent<Button>(); button && button->interactable) RunCalls(button->onClick);
    input.PassPressThrough(gameObject());
}
