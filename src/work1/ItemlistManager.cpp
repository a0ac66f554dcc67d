// Bar positions of the item slots.
#include "work1/ItemlistManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// Places five item slots along a bar, 136 units apart and centred on x = 0, with inSpace recording
// which positions are taken and a "space" tag on the item naming the one it got.
constexpr Vec3 kPositions[5] = {{-272, 50, 0}, {-136, 50, 0}, {0, 50, 0}, {136, 50, 0}, {272, 50, 0}};
}

void ItemlistManager::Register() {
    ComponentTypes::Register<ItemlistManager>()
        .Bind("DisplayItem", &ItemlistManager::DisplayItem)
        .Bind("SpaceUpdate", &ItemlistManager::SpaceUpdate);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&ItemlistManager::Register);

void ItemlistManager::Awake() {
    for (size_t i = 0; i < items.size(); ++i) {
        items[i] = gameObject().engine().FindByName("Item" + std::to_string(i + 1), true);
        if (items[i]) items[i]->SetActive(false);
    }
}

void ItemlistManager::DisplayItem(int itemNo) {
    if (itemNo < 1 || itemNo > 5) return;
    GameObject* item = items[static_cast<size_t>(itemNo - 1)];
    if (!item) return;
    // Takes the lowest free position: with 1 and 3 taken, p stops at 1, the item goes to x = -136
    // and is tagged "space2", the tag that SpaceUpdate later needs to free it.
    for (size_t p = 0; p < inSpace.size(); ++p) {
        if (inSpace[p]) continue;
        item->transform.localPosition = kPositions[p];
        inSpace[p] = true;
        item->SetTag("space" + std::to_string(p + 1));
        break;
    }
    item->SetActive(true);
}

void ItemlistManager::SpaceUpdate(const std::string& tag) {
    for (size_t p = 0; p < inSpace.size(); ++p)
        if (tag == "space" + std::to_string(p + 1)) inSpace[p] = false;
}
