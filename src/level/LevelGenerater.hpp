// Builds a level's scene elements from its record: background, protagonist, stage objects and items.
#pragma once
#include <vector>

#include "platform/Vec.hpp"

// Declares stateless builders that create a level's elements under parents the caller passes in.
// Results come back as return values, through the player pointer or appended to the caller's
// lists.
class GameObject;

namespace MirvoEditor {

class LevelData;
class LevelManager;
class PlayerObject;
class StageObject;
class StageObjectData;
class ItemObject;
class StageItemData;

class LevelGenerater {
public:
    static constexpr int ItemSize = 100;  // side of an item's square

    static void GenerateBackGround(const LevelData& data, GameObject& stage);
    static void GeneratePlayer(const LevelData& data, GameObject& parent, PlayerObject*& player);
    // The records are not const: each is handed on as a mutable reference, so the caller passes a
    // copy it can let change, as LevelManager does with its playing level.
    static void GenerateObjects(std::vector<StageObjectData>& records, std::vector<StageObject*>& objects,
                                GameObject& parent, LevelManager& levelManager, Color stageColor);
    static StageObject* GenerateObject(StageObjectData& record, GameObject& parent, LevelManager& levelManager,
                                       Color stageColor);
    static void GenerateItems(const LevelData& data, std::vector<ItemObject*>& items, GameObject& parent,
                              LevelManager& levelManager);
    static ItemObject* GenerateItem(const StageItemData& record, GameObject& parent, LevelManager& levelManager);
};

}  // namespace MirvoEditor
