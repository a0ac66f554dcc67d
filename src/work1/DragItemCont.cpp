// Dragging an item out of the bar and letting go of it over a stage object.
#include "work1/DragItemCont.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/TapReaction.hpp"
#include "platform/TriggerContacts.hpp"
#include "work1/StageScript.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// Other slots and untagged things are not stage objects.
bool IsStageObject(const Collider2D& other) {
    return !other.gameObject().tag().empty() && !other.gameObject().GetComponent<DragItemCont>();
}
}  // namespace

void DragItemCont::Register() { ComponentTypes::Register<DragItemCont>(); }

void DragItemCont::Start() { stageName = gameObject().engine().activeSceneName(); }

void DragItemCont::OnBeginDrag(const PointerEvent&) { startR = gameObject().transform.localPosition; }

void DragItemCont::OnDrag(const PointerEvent& event) { gameObject().transform.SetWorldPosition(event.position); }

void DragItemCont::OnEndDrag(const PointerEvent& event) {
    gameObject().transform.localPosition = startR;
    if (receivingObjTag.empty()) {
        TapReaction::Refused(gameObject());  // let go over nothing that takes items: it wiggles back
        return;
    }
    // A drop the script took changes the stage (an item it keeps, such as the shaver, stays in the bar).
    const TapReaction::Witness witness(gameObject().engine());
    if (Drop()) {
        gameObject().SetActive(false);
        myName.clear();
        receivingObjTag.clear();
    } else if (witness.Unchanged()) {
        TapReaction::RefusedAt(gameObject(), event.position);
    }
}

[[maybe_unused]] const bool kRegistered = Work1Type(&DragItemCont::Register);

bool DragItemCont::Drop() {
    // The stage script sits on the scene object "StageManager"; a scene without one takes no drops.
    GameObject* manager = gameObject().engine().FindByName("StageManager", true);
    StageScript* script = manager ? manager->GetComponent<StageScript>() : nullptr;
    return script && script->Swipe(myName, receivingObjTag);
}

void DragItemCont::OnTriggerEnter2D(Collider2D& other) {
    if (IsStageObject(other)) receivingObjTag = other.gameObject().tag();
}

void DragItemCont::OnTriggerExit2D(Collider2D& other) {
    if (IsStageObject(other) && other.gameObject().tag() == receivingObjTag) receivingObjTag.clear();
}
