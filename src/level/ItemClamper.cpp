// The item bar's slot layout.
#include "level/ItemClamper.hpp"

#include "level/ItemObject.hpp"
#include "platform/GameObject.hpp"

namespace MirvoEditor {

// Lays the shown items out from the left; hidden ones take no slot. With minX 272 the slots fall
// at -272, -136, 0.
void ItemClamper::Update(const std::vector<ItemObject*>& items) {
    int slot = 0;
    for (ItemObject* item : items) {
        if (!item->activeSelf()) continue;
        item->gameObject().transform.localPosition = {minX * 0.5f * static_cast<float>(slot) - minX, 0, 0};
        ++slot;
    }
}

}  // namespace MirvoEditor
