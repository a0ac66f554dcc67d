// An item at run time: its picture in the item bar, dragged out and dropped on the stage.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class ImageComponent;

namespace MirvoEditor {

class LevelManager;
class StageItemData;

class ItemObject : public Component {
public:
    static constexpr std::string_view kTypeName = "ItemObject";
    std::string_view TypeName() const override { return kTypeName; }

    ImageComponent* image = nullptr;
    const StageItemData* _itemData = nullptr;  // inside the level's private copy
    LevelManager* _levelManager = nullptr;

    const StageItemData& ItemData() const { return *_itemData; }

    // Builds the item hidden under `parent` (the bar), far off screen until the bar layout places it.
    void Initialize(const StageItemData& itemData, GameObject& parent, LevelManager& levelManager);

    unsigned PointerHandlers() const override { return kDrag | kPointerUp | kPointerDown; }
    // The item follows the pointer.
    void OnDrag(const PointerEvent& event) override;
    // Offers the item to what lies under the pointer (also after a plain tap).
    void OnPointerUp(const PointerEvent& event) override;
    // The protagonist takes part in the hit test while an item is held.
    void OnPointerDown(const PointerEvent& event) override;

    void SetActive(bool active);
    bool activeSelf() const;
};

}  // namespace MirvoEditor
