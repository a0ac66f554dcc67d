// Stage objects: construction, taps, drops, scroll reactions, state changes and frame animation.
#include "level/StageObject.hpp"

#include <string>

#include "level/LevelManager.hpp"
#include "level/StageItemData.hpp"
#include "level/StageObjectData.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"

namespace MirvoEditor {

namespace {
const Image* FrameZero(const StageObjectEventResources& state) {
    return state._sprites.empty() ? nullptr : state._sprites.front();
}
}  // namespace

// Keeps pointers to the record and the manager, so both must outlive the object. The record is not
// const because its branch steps are filled in below.
void StageObject::Initialize(StageObjectData& objectData, LevelManager& levelManager, GameObject& parent,
                             Color stageColor) {
    _objectData = &objectData;
    _levelManager = &levelManager;
    GameObject& object = gameObject();
    rectTransform = &object.transform;

    const Image* first = objectData.FirstStateSprite();
    // The picture's own size wins; the authored scale serves as the size only when there is no
    // picture.
    const Vec2 size = first ? first->nativeSize() : objectData._scale;
    object.SetName(objectData._name);
    object.SetActive(objectData._isSpawn);
    object.SetParent(&parent);
    rectTransform->localScale = objectData._isReverse ? Vec3{-1, 1, 1} : Vec3{1, 1, 1};
    rectTransform->localPosition = {objectData._position.x, objectData._position.y, 0};
    rectTransform->SetSize(size);
    // Reads the current state through the record, so the record pointer must already be set.
    SetPivot();

    _image = object.AddComponent<ImageComponent>();
    _image->sprite = first;
    // Without a picture the object is an invisible tap area over its whole rectangle.
    _image->color = first ? stageColor : Color{0, 0, 0, 0};

    // Every branch chooses among the lists of the state it was authored in, on this object.
    auto& states = objectData._stageObjectEventResource;
    // A branch step in state 2 of an object named "Door" ends up with 2 and "Door" as its first
    // entries, whatever was authored there.
    for (size_t i = 0; i < states.size(); ++i) {
        for (EventResources& list : states[i]._eventResources) {
            for (EventResourceContainer& step : list._events) {
                if (!IsBranch(step._event)) continue;
                // Guarantees that entry 0 exists before it is written below; a longer list keeps
                // its other entries.
                if (!step._intResources || step._intResources->empty()) step._intResources.emplace(1, 0);
                if (!step._stringResources || step._stringResources->empty()) step._stringResources.emplace(1);
                (*step._intResources)[0] = static_cast<int>(i);
                (*step._stringResources)[0] = objectData._name;
            }
        }
    }
}

// Returns a reference, so the fallback is static and outlives the call.
const StageObjectEventResources& StageObject::CurrentState() const {
    // A record authored without any state behaves as one empty state.
    static const StageObjectEventResources none;
    const auto& states = _objectData->_stageObjectEventResource;
    return _state < static_cast<int>(states.size()) ? states[_state] : none;
}

// The first list in authoring order wins; a later one with the same trigger in this state is not
// reached. The result points into the level's data, which a running flow relies on.
const EventResources* StageObject::FindList(MirvoEventTrigger trigger) const {
    for (const EventResources& list : CurrentState()._eventResources)
        if (list._trigger == trigger) return &list;
    return nullptr;
}

// A tap with no list is ignored while a flow runs, so no answer appears in the middle of it.
void StageObject::OnPointerClick(const PointerEvent& event) {
    if (const EventResources* list = FindList(MirvoEventTrigger::タップ))
        _levelManager->PlayAnsweredFlow(list->_events, event.position);
    else if (!_levelManager->_isPlayingEvent)
        _levelManager->AnswerUnchangedTap(event.position);
}

bool StageObject::UseItem(const StageItemData& item) {
    if (!item._sprite) return false;  // only a picture identifies an item on a drop
    for (const EventResources& list : CurrentState()._eventResources) {
        // The first list with the item's picture decides the result, even if its flow is refused;
        // later matches are not tried. The drop point comes from the input because the call
        // carries no pointer event.
        if (list._trigger == MirvoEventTrigger::ドラッグ && list._triggerSprite == item._sprite)
            return _levelManager->PlayAnsweredFlow(list._events, gameObject().engine().input().position());
    }
    return false;
}

void StageObject::MoveStage(GameObject& stage, Vec3 position) {
    const EventResources* list = FindList(MirvoEventTrigger::画面遷移);
    if (!list) return;
    const float stageX = stage.transform.localPosition.x;
    // The list runs only if the given position and the stage lie on the same side of zero: -300
    // with -600 fires, -300 with 600 does not, and zero on either side never does.
    const bool sameSide = (position.x < 0 && stageX < 0) || (position.x > 0 && stageX > 0);
    // The result is dropped: if another flow holds the lock, this reaction is skipped and not
    // queued here.
    if (sameSide) _levelManager->OnPlayEventFlow(list->_events);
}

void StageObject::ChangeState(int n) {
    const int count = static_cast<int>(_objectData->_stageObjectEventResource.size());
    // An unknown state is logged and leaves the current state, picture and timer untouched.
    if (n < 0 || n >= count) {
        Log::Error(_objectData->_name + " は" + std::to_string(n) + "のステートを持っていません");
        return;
    }
    _animationTimer = 0;
    // Must be set before FrameZero and SetPivot, which look up the state through it.
    _state = n;
    const Image* frame = FrameZero(CurrentState());
    _image->sprite = frame;
    if (frame) rectTransform->SetSize(frame->nativeSize());
    SetPivot();
    // Without this reset, frame number 4 carried into a non-looping state of two frames would stay
    // 4, and Update would read past the end of the list.
    _spriteNumber = 0;
}

// Takes the pivot from the state's first frame, and keeps the previous pivot if there is none.
// Update does not call this, so later frames are placed by the first frame's pivot.
void StageObject::SetPivot() {
    // The image's pivot is already a fraction of its size.
    if (const Image* frame = FrameZero(CurrentState())) rectTransform->pivot = frame->pivot();
}

void StageObject::SetActive(bool active) { gameObject().SetActive(active); }

bool StageObject::activeSelf() const { return gameObject().activeSelf(); }

void StageObject::Update() {
    if (!_objectData) return;
    const StageObjectEventResources& state = CurrentState();
    if (!state._isAnimate) return;
    _animationTimer += Time::deltaTime();
    if (!(_animationTimer > state.animationTime)) return;
    _animationTimer = 0;
    const int frames = static_cast<int>(state._sprites.size());
    // With three frames, a looping state goes from 2 back to 0, while a non-looping one stays on
    // 2.
    if (_spriteNumber + 1 >= frames) {
        if (state.isLooping) _spriteNumber = 0;
    } else {
        ++_spriteNumber;
    }
    // Guards the index below: an empty list leaves the frame number at 0, which would still be out
    // of range.
    if (frames == 0) return;
    const Image* frame = state._sprites[_spriteNumber];
    _image->sprite = frame;
    // An empty frame entry blanks the picture but keeps the previous size.
    if (frame) rectTransform->SetSize(frame->nativeSize());
}

}  // namespace MirvoEditor
