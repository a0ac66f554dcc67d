// A stage object at run time: its picture, its current state and the event lists it fires on a tap,
// a matching item drop or a stage scroll.
#pragma once
#include <string_view>

#include "level/IItemUseObject.hpp"
#include "level/MirvoEventTrigger.hpp"
#include "platform/Component.hpp"
#include "platform/Vec.hpp"

class ImageComponent;
class RectTransform;

namespace MirvoEditor {

class LevelManager;
class StageObjectData;
class StageObjectEventResources;
class EventResources;

class StageObject : public Component, public IItemUseObject {
public:
    static constexpr std::string_view kTypeName = "StageObject";
    std::string_view TypeName() const override { return kTypeName; }

    ImageComponent* _image = nullptr;
    float _animationTimer = 0;
    int _spriteNumber = 0;
    int _state = 0;
    StageObjectData* _objectData = nullptr;  // inside the level's private copy
    LevelManager* _levelManager = nullptr;
    RectTransform* rectTransform = nullptr;

    int State() const { return _state; }
    StageObjectData& ObjectData() const { return *_objectData; }

    // Builds the object under `parent` from its record and binds its branch steps to itself.
    void Initialize(StageObjectData& objectData, LevelManager& levelManager, GameObject& parent, Color stageColor);

    unsigned PointerHandlers() const override { return kPointerClick; }
    // A tap fires the current state's first tap list.
    void OnPointerClick(const PointerEvent& event) override;
    // Fires the current state's first drop list whose trigger image is the item's image.
    bool UseItem(const StageItemData& item) override;
    // After a scroll: fires the first screen-transition list when the object's x and the stage's x
    // have the same sign (neither 0).
    void MoveStage(GameObject& stage, Vec3 position);
    // Switches to state n (frames, size, pivot, event lists); an unknown n is logged and changes nothing.
    void ChangeState(int n);
    // The pivot of the current state's frame 0, when it has one.
    void SetPivot();

    void SetActive(bool active);
    bool activeSelf() const;

    void Update() override;

private:
    const StageObjectEventResources& CurrentState() const;
    // The current state's first event list fired by `trigger`.
    const EventResources* FindList(MirvoEventTrigger trigger) const;
};

}  // namespace MirvoEditor
