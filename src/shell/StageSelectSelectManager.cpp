// The work select's lock rule and its two buttons.
#include "shell/StageSelectSelectManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "shell/StartRoutes.hpp"

// Opens the Work 1 button when the stored progress allows it, and turns a press of either button
// into a remembered work plus a scene change. Both presses take a fresh snapshot of the route
// facts, let the matching route function choose, and hand the result to FollowRoute.
void StageSelectSelectManager::Register() {
    ComponentTypes::Register<StageSelectSelectManager>()
        .Bind("Select1", &StageSelectSelectManager::Select1)
        .Bind("Select2", &StageSelectSelectManager::Select2);
}

void StageSelectSelectManager::Fields(FieldVisitor& f) {
    f.Field("Work1Button", Work1Button);
    f.Field("lockMarks", lockMarks);
}

void StageSelectSelectManager::Awake() {
    const MirvoEditor::RouteFacts facts = MirvoEditor::CurrentRouteFacts();
    // Both conditions must hold for the lock to stay: with 12 of 30 levels done and clear at 0 it
    // stays, while clear at 1 opens Work 1 at once.
    if (!Work1Button || (facts.progress < facts.levelCount && facts.clear == 0)) return;
    Work1Button->interactable = true;
    for (GameObject* mark : lockMarks)
        if (mark) mark->SetActive(false);
    if (auto* image = Work1Button->gameObject().GetComponent<ImageComponent>()) image->color = {1, 1, 1, 1};
}

void StageSelectSelectManager::Select1() {
    // Stored before the route is followed, so the choice is already in place when the next scene
    // is asked for.
    WorkNumber() = ::WorkNumber::work1;
    const MirvoEditor::RouteFacts facts = MirvoEditor::CurrentRouteFacts();
    MirvoEditor::FollowRoute(MirvoEditor::Work1ButtonRoute(facts), facts);
}

void StageSelectSelectManager::Select2() {
    WorkNumber() = ::WorkNumber::work2;
    const MirvoEditor::RouteFacts facts = MirvoEditor::CurrentRouteFacts();
    MirvoEditor::FollowRoute(MirvoEditor::Work2ButtonRoute(facts), facts);
}
