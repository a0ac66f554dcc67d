// The item bar's slot layout.
#include "level/ItemClamper.hpp"

#include "level/ItemObject.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace MirvoEditor {

void ItemClamper::Update(const std::vector<ItemObject*>& items) {
    int slot = 0;
    for (ItemObject* item : items) {
        if (!item->activeSelf()) continue;
        Vec3& position = item->gameObject().transform.localPosition;
        const Vec3 slotPosition{minX * 0.5f * static_cast<float>(slot) - minX, 0, 0};
        // Called every frame: only a move is a change to draw.
        if (position.x != slotPosition.x || position.y != slotPosition.y || position.z != slotPosition.z) {
            position = slotPosition;
            item->gameObject().engine().MarkChanged();
        }
        ++slot;
    }
}

}  // namespace MirvoEditor
