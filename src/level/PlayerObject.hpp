// The protagonist at run time: his states and frames, and the items that switch his state.
#pragma once
#include <string_view>

#include "level/IItemUseObject.hpp"
#include "platform/Component.hpp"
#include "platform/Vec.hpp"

class ImageComponent;

namespace MirvoEditor {

class PlayerData;

class PlayerObject : public Component, public IItemUseObject {
public:
    static constexpr std::string_view kTypeName = "PlayerObject";
    std::string_view TypeName() const override { return kTypeName; }

    ImageComponent* _image = nullptr;
    int _state = 0;
    const PlayerData* _playerData = nullptr;  // inside the level's private copy
    float _animationTimer = 0;
    int _spriteNumber = 0;

    int State() const { return _state; }

    // Shows state 0 under `parent` as its first child, tinted, and out of the hit test.
    void Initialize(const PlayerData& playerData, GameObject& parent, Color stageColor);
    // Switches to the first state whose trigger image is the item's image, even while a flow runs.
    bool UseItem(const StageItemData& item) override;
    // Unknown states are ignored; a known one starts at frame 0 and plays its change sound.
    void ChangeState(int s);
    void SetRayCast(bool on);

    void Update() override;

private:
    void ShowFrame();
};

}  // namespace MirvoEditor
