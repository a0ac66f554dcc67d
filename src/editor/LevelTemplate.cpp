// The new-level template.
#include "editor/LevelTemplate.hpp"

#include "platform/Resources.hpp"

namespace MirvoEditor {

// Builds a small starting level in code: a worker on an office background and an exit door that
// clears the game when tapped.
LevelData NewLevelTemplate() {
    Resources& art = Resources::Get();
    LevelData level;
    level._stageNumber = 1;
    level._backGround = art.LoadImage("Work2/bg_office");
    level._playerData._startPosition = {-250, -140};
    // Index 0 is used unchecked, so a new LevelData must already hold one player state; the door
    // below needs the same of its states.
    level._playerData._playerStateData[0]->_playerSprites = {art.LoadImage("Work2/worker_stand")};

    StageObjectData door("ExitDoor", Vec2{420, -210});
    door._layer = 2;
    door._stageObjectEventResource[0]._sprites = {art.LoadImage("Work2/exit_door")};
    EventResources tap;
    tap._trigger = MirvoEventTrigger::タップ;
    EventResourceContainer clear(MirvoEvent::ゲームクリア);
    (*clear._spriteResources)[0] = art.LoadImage("Work2/Result/clear01");
    // push_back copies, so each part is finished before it joins its parent: clear, then tap, then
    // door.
    tap._events.push_back(clear);
    door._stageObjectEventResource[0]._eventResources.push_back(tap);
    level._stageObjects.push_back(door);

    level._hintTexts = {"ドアを見てみよう。", "Have a look at the door.", "看看那扇门。", "看看那扇門。", "문을 살펴보세요."};
    level._answerTexts = {"ドアをタップする。", "Tap the door.", "点一下门。", "點一下門。", "문을 탭하세요."};
    return level;
}

}  // namespace MirvoEditor
