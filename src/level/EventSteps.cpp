// The step kinds that act on the stage, its objects, the protagonist and the presentation, and the
// lookups every step shares.
#include "level/EventSteps.hpp"

#include <string>

#include "level/ItemObject.hpp"
#include "level/LevelManager.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageObject.hpp"
#include "level/StageObjectData.hpp"
#include "platform/Audio.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor {

// Carries out event steps on the stage. Action wraps the running step, the level manager, the
// delay and the queue in a StepContext and passes it to the operation of the step's kind. Most
// operations find their object by the name in string entry 0, read the other values by position,
// and do nothing if one they need is absent. A step influences the flow itself by setting the
// delay or by appending further steps to the queue.
void StepContext::ReportMissing(std::string_view listName, size_t i) const {
    Log::Error("step " + std::string(MemberName(step._event)) + " has no " + std::string(listName) + "[" +
               std::to_string(i) + "]: skipped");
}

// Compares the game object's name exactly and returns the first match, so with duplicate names the
// later ones are not reached.
StageObject* StepContext::FindObject(std::string_view name) const {
    for (StageObject* object : levelManager.Objects())
        if (object->gameObject().name() == name) return object;
    return nullptr;
}

StageObject* StepContext::NamedObject() const {
    const std::string* name = String(0);
    return name ? FindObject(*name) : nullptr;
}

ItemObject* StepContext::FindItem(std::string_view name) const {
    for (ItemObject* item : levelManager.Items())
        if (item->gameObject().name() == name) return item;
    return nullptr;
}

void StepContext::AppendList(StageObject& owner, int state, int list) const {
    auto& states = owner.ObjectData()._stageObjectEventResource;
    // The order matters: state is checked before it is used to index states for the list count.
    if (state < 0 || state >= static_cast<int>(states.size()) || list < 0 ||
        list >= static_cast<int>(states[state]._eventResources.size())) {
        Log::Error("step " + std::string(MemberName(step._event)) + ": " + owner.ObjectData()._name +
                   " has no event list " + std::to_string(list) + " in state " + std::to_string(state) + ": skipped");
        return;
    }
    // The steps go behind those already waiting. The queue holds plain pointers into the object's
    // data, so these lists must not be resized or destroyed while the flow still has to run them.
    for (const EventResourceContainer& next : states[state]._eventResources[list]._events) queue.push_back(&next);
}

namespace Steps {

// Shows an object that is already in the level; nothing is created.
void Spawn(StepContext& c) {
    if (StageObject* object = c.NamedObject()) object->SetActive(true);
}

void Translate(StepContext& c) {
    StageObject* object = c.NamedObject();
    const int* mode = c.Int(0);
    const float* duration = c.Float(0);
    const Vec2* position = c.Vector(0);
    if (!object || !mode || !duration || !position) return;
    GameObject& target = object->gameObject();
    const Vec3 from = target.transform.localPosition;
    // Mode 1 moves by the vector and any other mode moves to it. From (100, 50) with (20, -10),
    // mode 1 ends at (120, 40), the others at (20, -10). Depth is kept in both cases.
    const Vec3 to =
        *mode == 1 ? Vec3{from.x + position->x, from.y + position->y, from.z} : Vec3{position->x, position->y, from.z};
    // A zero duration sets the position at once, without a tween.
    if (*duration == 0) {
        target.transform.localPosition = to;
        return;
    }
    // The tween runs on after this step returns. The delay is left alone, so a flow that should
    // wait for the movement needs a delay step of its own.
    target.engine().tweens().MoveLocal(target, to, *duration).SetEase(Ease::Linear);
}

// Only deactivates the object, which stays allocated, so a later Spawn can show it again.
void Destroy(StepContext& c) {
    if (StageObject* object = c.NamedObject()) object->SetActive(false);
}

void GameClear(StepContext& c) {
    // The outer pointer tells whether the entry exists. The image inside may itself be null and is
    // passed on as it is.
    if (const Image* const* image = c.Sprite(0)) c.levelManager.GameClear(*image);
}

void GameOver(StepContext& c) {
    if (const Image* const* image = c.Sprite(0)) c.levelManager.GameOver(*image);
}

void Delay(StepContext& c) {
    if (const float* seconds = c.Float(0)) c.delay = *seconds;
}

void PhaseChange(StepContext& c) {
    StageObject* object = c.NamedObject();
    const int* state = c.Int(0);
    if (object && state) object->ChangeState(*state);
}

void PlaySound(StepContext& c) {
    const std::string* clip = c.Clip(0);
    // An empty clip name is a valid blank entry and plays nothing.
    if (clip && !clip->empty()) Audio::Get().PlayEffect(*clip, 1.0f);
}

void FadeIn(StepContext& c) {
    if (const float* seconds = c.Float(0)) c.levelManager.FadeIn(*seconds);
}

void FadeOut(StepContext& c) {
    if (const float* seconds = c.Float(0)) c.levelManager.FadeOut(*seconds);
}

void HidePlayer(StepContext& c) { c.levelManager.HidePlayer(); }

void ViewPlayer(StepContext& c) { c.levelManager.ViewPlayer(); }

void ChangeLayer(StepContext& c) {
    StageObject* object = c.NamedObject();
    const int* layer = c.Int(0);
    if (!object || !layer) return;
    object->ObjectData()._layer = *layer;
    // Sorting has to follow the layer change, because storing the number alone does not reorder
    // the objects.
    c.levelManager.SortObjects(c.levelManager.Objects());
}

void InversionObject(StepContext& c) {
    if (StageObject* object = c.NamedObject()) {
        Vec3& scale = object->gameObject().transform.localScale;
        // Flips the sign of x and keeps its size, while y and z become 1: (2, 1, 1) turns into
        // (-2, 1, 1), and a second run turns it back.
        scale = {-scale.x, 1, 1};
    }
}

void RotateObject(StepContext& c) {
    StageObject* object = c.NamedObject();
    // Float entry 0 is the angle and entry 1 the duration, whereas Translate has its duration in
    // entry 0.
    const float* angle = c.Float(0);
    const float* duration = c.Float(1);
    if (!object || !angle || !duration) return;
    GameObject& target = object->gameObject();
    target.engine().tweens().RotateBy(target, *angle, *duration);
}

void ChangeStage(StepContext& c) {
    if (const std::string* path = c.String(0)) c.levelManager.NextConnectStage(*path);
}

void ChangePlayerState(StepContext& c) {
    const int* state = c.Int(0);
    // The level may have no player, in which case the step does nothing.
    PlayerObject* player = c.levelManager.Player();
    if (state && player) player->ChangeState(*state);
}

void AncharStage(StepContext& c) { c.levelManager.AncharStage(); }

void RayCast(StepContext& c) {
    StageObject* object = c.NamedObject();
    const int* on = c.Int(0);
    // Only 1 switches hits on; every other number switches them off.
    if (object && on) object->_image->raycastTarget = *on == 1;
}

void ShakeCam(StepContext& c) {
    Engine& engine = c.levelManager.gameObject().engine();
    // The shake reads nothing from the step's lists. It acts on the object named "Stage" and is
    // skipped when there is none.
    if (GameObject* stage = engine.FindByName("Stage"))
        engine.tweens().ShakePosition(*stage, 1.0f, {10, 10, 0}, 10, 90, true);
}

void ChangeColor(StepContext& c) {
    StageObject* object = c.NamedObject();
    const Color* colour = c.Colour(0);
    // Replaces the whole colour, alpha included, at once and without a fade.
    if (object && colour) object->_image->color = *colour;
}

}  // namespace Steps

}  // namespace MirvoEditor
