// One state of the protagonist: frames, timing, the item that switches him into it and its sound.
#pragma once
#include <string>
#include <vector>

class Image;

namespace MirvoEditor {

class PlayerStateData {
public:
    std::vector<const Image*> _playerSprites{nullptr};  // one empty entry by default
    float _animationTime = 0.3f;
    bool _isAnimate = false;
    const Image* _triggerSprite = nullptr;
    std::string _stateChangeSound;  // sound resource path; empty when none

    PlayerStateData() = default;
    // Copies only the trigger image; every other field takes its default.
    PlayerStateData(const PlayerStateData& source) : _triggerSprite(source._triggerSprite) {}
    PlayerStateData(PlayerStateData&&) noexcept = default;
    PlayerStateData& operator=(const PlayerStateData&) = delete;
    PlayerStateData& operator=(PlayerStateData&&) noexcept = default;
};

}  // namespace MirvoEditor
