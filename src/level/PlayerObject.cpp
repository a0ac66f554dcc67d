// The protagonist: construction, item drops, state changes and frame animation.
#include "level/PlayerObject.hpp"

#include "level/PlayerData.hpp"
#include "level/StageItemData.hpp"
#include "platform/Audio.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"

namespace MirvoEditor {

// The data is kept by pointer, not copied, so it must outlive this object. The image component has
// to be added before ShowFrame and SetRayCast, since both dereference it.
void PlayerObject::Initialize(const PlayerData& playerData, GameObject& parent, Color stageColor) {
    _playerData = &playerData;
    GameObject& object = gameObject();
    _image = object.AddComponent<ImageComponent>();
    _image->color = stageColor;
    ShowFrame();
    object.SetParent(&parent);
    object.transform.localPosition = {playerData._startPosition.x, playerData._startPosition.y, 0};
    object.transform.localScale = {1, 1, 1};
    object.SetAsFirstSibling();
    SetRayCast(false);
}

// A state or frame that does not exist, or an empty entry, clears the picture but keeps the last
// size. Only the upper bounds are checked here; ChangeState keeps negative states out.
void PlayerObject::ShowFrame() {
    const auto& states = _playerData->_playerStateData;
    const Image* frame = nullptr;
    if (_state < static_cast<int>(states.size()) && states[_state]) {
        const auto& sprites = states[_state]->_playerSprites;
        if (_spriteNumber < static_cast<int>(sprites.size())) frame = sprites[_spriteNumber];
    }
    _image->sprite = frame;
    if (frame) gameObject().transform.SetSize(frame->nativeSize());
}

bool PlayerObject::UseItem(const StageItemData& item) {
    if (!item._sprite) return false;  // only a picture identifies an item on a drop
    const auto& states = _playerData->_playerStateData;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] && states[i]->_triggerSprite == item._sprite) {
            // The current state is not excluded, so dropping its own item again restarts its
            // animation and replays its sound.
            ChangeState(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void PlayerObject::ChangeState(int s) {
    const auto& states = _playerData->_playerStateData;
    if (s < 0 || s >= static_cast<int>(states.size()) || !states[s]) return;
    _state = s;
    _animationTimer = 0;
    _spriteNumber = 0;
    ShowFrame();
    if (!states[s]->_stateChangeSound.empty()) Audio::Get().PlayEffect(states[s]->_stateChangeSound, 1.0f);
}

void PlayerObject::SetRayCast(bool on) { _image->raycastTarget = on; }

void PlayerObject::Update() {
    if (!_playerData) return;
    const auto& states = _playerData->_playerStateData;
    if (_state >= static_cast<int>(states.size()) || !states[_state]) return;
    const PlayerStateData& state = *states[_state];
    if (!state._isAnimate) return;
    _animationTimer += Time::deltaTime();
    // The timer restarts from zero rather than keeping the excess: with 0.3 s per frame, reaching
    // 0.31 drops the extra 0.01, and one update advances at most one frame.
    if (!(_animationTimer > state._animationTime)) return;
    _animationTimer = 0;
    const int frames = static_cast<int>(state._playerSprites.size());
    // Three frames run 0, 1, 2, 0. With one frame or none the number stays 0, and ShowFrame copes
    // with the empty list.
    _spriteNumber = _spriteNumber + 1 >= frames ? 0 : _spriteNumber + 1;
    ShowFrame();
}

}  // namespace MirvoEditor
