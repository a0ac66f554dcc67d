// What a dragged item can be dropped on: a stage object or the protagonist.
#pragma once

namespace MirvoEditor {

class StageItemData;

class IItemUseObject {
public:
    virtual ~IItemUseObject() = default;
    // True when the item was accepted.
    virtual bool UseItem(const StageItemData& item) = 0;
};

}  // namespace MirvoEditor
