// Finding and pressing the screen's back button.
#include "platform/BackButton.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Trace.hpp"

namespace {

// The last back button in drawing order is the frontmost.
void FindFrontmost(GameObject& object, BackButton*& front) {
    // Returning here skips the children too, so a button below a hidden or covered object is not
    // found.
    if (!object.activeInHierarchy() || object.covered()) return;
    // A later match replaces an earlier one, and a child is visited after its parent, so the
    // child's button wins.
    if (auto* button = object.GetComponent<BackButton>(); button && button->enabled()) front = button;
    for (GameObject* child : object.children()) FindFrontmost(*child, front);
}

// An object counts as within itself; a null object gives false.
bool Within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

bool BackButton::PressFrontmost(Engine& engine) {
    Trace::Emit("input", {{"what", "back"}});
    PointerInput& input = engine.input();
    if (input.held()) return false;
    BackButton* front = nullptr;
    for (GameObject* root : engine.roots()) FindFrontmost(*root, front);
    if (!front) return false;
    GameObject& target = front->gameObject();
    const Vec2 centre = target.transform.WorldCenter();
    // The hit may be the button or something inside it; anything else at its centre blocks the
    // press.
    if (!Within(input.Raycast(centre), &target)) return false;
    input.Press(centre);
    input.Release(centre);
    return true;
}
