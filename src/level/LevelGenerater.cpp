// Level construction.
#include "level/LevelGenerater.hpp"

#include "level/ItemObject.hpp"
#include "level/LevelData.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageObject.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"

namespace MirvoEditor {

// Turns a level record into scene elements. The background goes onto the stage element itself,
// while the protagonist, objects and items become new children of the given parent, each getting
// its component first and its record second. The list builders append to the caller's vectors in
// record order.
void LevelGenerater::GenerateBackGround(const LevelData& data, GameObject& stage) {
    ImageComponent* image = stage.GetComponent<ImageComponent>();
    // Reuses an image component the stage already has, so repeated calls do not stack a second
    // one.
    if (!image) image = stage.AddComponent<ImageComponent>();
    image->sprite = data._backGround;
    image->color = data._stageColor;
}

void LevelGenerater::GeneratePlayer(const LevelData& data, GameObject& parent, PlayerObject*& player) {
    GameObject* object = parent.engine().CreateObject("Player", &parent);
    player = object->AddComponent<PlayerObject>();
    player->Initialize(data._playerData, parent, data._stageColor);
}

void LevelGenerater::GenerateObjects(std::vector<StageObjectData>& records, std::vector<StageObject*>& objects,
                                     GameObject& parent, LevelManager& levelManager, Color stageColor) {
    // Counts the entries already present, because the new ones are appended.
    objects.reserve(objects.size() + records.size());
    // Iterates by reference so that Initialize gets the caller's own record, not a copy that ends
    // with the loop pass.
    for (StageObjectData& record : records) objects.push_back(GenerateObject(record, parent, levelManager, stageColor));
}

StageObject* LevelGenerater::GenerateObject(StageObjectData& record, GameObject& parent, LevelManager& levelManager,
                                            Color stageColor) {
    GameObject* object = parent.engine().CreateObject(record._name, &parent);
    auto* stageObject = object->AddComponent<StageObject>();
    stageObject->Initialize(record, levelManager, parent, stageColor);
    return stageObject;
}

void LevelGenerater::GenerateItems(const LevelData& data, std::vector<ItemObject*>& items, GameObject& parent,
                                   LevelManager& levelManager) {
    items.reserve(items.size() + data._stageItems.size());
    for (const StageItemData& record : data._stageItems) items.push_back(GenerateItem(record, parent, levelManager));
}

ItemObject* LevelGenerater::GenerateItem(const StageItemData& record, GameObject& parent, LevelManager& levelManager) {
    // LevelManager::ItemDestroy later finds the item by this object name.
    GameObject* object = parent.engine().CreateObject(record._name, &parent);
    auto* item = object->AddComponent<ItemObject>();
    item->Initialize(record, parent, levelManager);
    return item;
}

}  // namespace MirvoEditor
