// The operations behind the step kinds, one per kind, and what a running step can reach.
#pragma once
#include <string>
#include <string_view>

#include "level/EventResourceContainer.hpp"

namespace MirvoEditor {

class LevelManager;
class StageObject;
class ItemObject;

struct StepContext {
    LevelManager& levelManager;
    const EventResourceContainer& step;
    float& delay;       // how long the runner waits before the next step
    EventQueue& queue;  // the flow's remaining steps

    // Entry i of a parameter list; an absent entry is an authoring fault, logged with the kind, and
    // gives null so that the step does nothing.
    const int* Int(size_t i) const { return Entry(step._intResources, i, "_intResources"); }
    const float* Float(size_t i) const { return Entry(step._floatResources, i, "_floatResources"); }
    const std::string* String(size_t i) const { return Entry(step._stringResources, i, "_stringResources"); }
    const Vec2* Vector(size_t i) const { return Entry(step._vectorResources, i, "_vectorResources"); }
    const Image* const* Sprite(size_t i) const { return Entry(step._spriteResources, i, "_spriteResources"); }
    const std::string* Clip(size_t i) const { return Entry(step._clipResources, i, "_clipResources"); }
    const Color* Colour(size_t i) const { return Entry(step._colorResources, i, "_colorResources"); }

    // The first stage object (authoring order, shown or not) named strings[0]; null when none.
    StageObject* NamedObject() const;
    // The first item (authoring order, shown or not) with the name; null when none.
    ItemObject* FindItem(std::string_view name) const;
    StageObject* FindObject(std::string_view name) const;
    // Appends the steps of event list `list` of state `state` of `owner` to the queue.
    void AppendList(StageObject& owner, int state, int list) const;

private:
    template <class T>
    const T* Entry(const std::optional<std::vector<T>>& values, size_t i, std::string_view listName) const {
        if (values && i < values->size()) return &(*values)[i];
        ReportMissing(listName, i);
        return nullptr;
    }
    void ReportMissing(std::string_view listName, size_t i) const;
};

namespace Steps {
// Stage, objects and presentation.
void Spawn(StepContext& c);
void Translate(StepContext& c);
void Destroy(StepContext& c);
void GameClear(StepContext& c);
void GameOver(StepContext& c);
void Delay(StepContext& c);
void PhaseChange(StepContext& c);
void PlaySound(StepContext& c);
void FadeIn(StepContext& c);
void FadeOut(StepContext& c);
void HidePlayer(StepContext& c);
void ViewPlayer(StepContext& c);
void ChangeLayer(StepContext& c);
void InversionObject(StepContext& c);
void RotateObject(StepContext& c);
void ChangeStage(StepContext& c);
void ChangePlayerState(StepContext& c);
void AncharStage(StepContext& c);
void RayCast(StepContext& c);
void ShakeCam(StepContext& c);
void ChangeColor(StepContext& c);
// Items and branching.
void GetItem(StepContext& c);
void Combine(StepContext& c);
void ItemDestroy(StepContext& c);
void BranchItem(StepContext& c);
void BranchObject(StepContext& c);
void BranchState(StepContext& c);
void BranchPlayer(StepContext& c);
void CallOtherFlow(StepContext& c);
}  // namespace Steps

}  // namespace MirvoEditor
