// Items: construction and the press, drag and release of an item in the bar.
#include "level/ItemObject.hpp"

#include "level/LevelGenerater.hpp"
#include "level/LevelManager.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageItemData.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"

namespace MirvoEditor {

// Sets an item up hidden in the bar, then turns a press, drag and release into calls on the level
// manager and the player. The item keeps pointers to its data and manager, so both must outlive
// it, and Initialize must run before any pointer event.
void ItemObject::Initialize(const StageItemData& itemData, GameObject& parent, LevelManager& levelManager) {
    _itemData = &itemData;
    _levelManager = &levelManager;
    GameObject& object = gameObject();
    object.SetName(itemData._name);
    image = object.AddComponent<ImageComponent>();
    image->sprite = itemData._sprite;
    object.SetParent(&parent);
    const float side = static_cast<float>(LevelGenerater::ItemSize);
    object.transform.SetSize({side, side});
    object.transform.localScale = {1, 1, 1};
    object.transform.SetWorldPosition({10000, 10000});
    object.SetActive(false);
}

void ItemObject::OnPointerDown(const PointerEvent&) {
    if (PlayerObject* player = _levelManager->Player()) player->SetRayCast(true);
}

void ItemObject::OnDrag(const PointerEvent& event) { gameObject().transform.SetWorldPosition(event.position); }

void ItemObject::OnPointerUp(const PointerEvent&) {
    // The offer comes before the protagonist leaves the hit test; in the other order he could not
    // be found under the pointer as a drop target.
    _levelManager->UseItem(*_itemData);
    if (PlayerObject* player = _levelManager->Player()) player->SetRayCast(false);
}

void ItemObject::SetActive(bool active) { gameObject().SetActive(active); }

bool ItemObject::activeSelf() const { return gameObject().activeSelf(); }

}  // namespace MirvoEditor
