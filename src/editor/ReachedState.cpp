// Capturing a play's state and starting a level from it.
#include "editor/ReachedState.hpp"

#include "level/ItemObject.hpp"
#include "level/LevelManager.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageObject.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/RectTransform.hpp"

namespace MirvoEditor {

namespace {
// Builds a step with its kind's default lists and puts the name in the first string entry. A kind
// whose defaults have no string list drops the name.
EventResourceContainer Step(MirvoEvent kind, std::string name) {
    EventResourceContainer step(kind);
    if (step._stringResources) (*step._stringResources)[0] = std::move(name);
    return step;
}
}  // namespace

// Hidden objects are recorded too, with their active flag, whereas items count only while their
// game object is active.
ReachedState ReachedState::Of(const LevelManager& level) {
    ReachedState reached;
    for (const StageObject* object : level.Objects()) {
        const RectTransform& t = object->gameObject().transform;
        // Mirroring is read from the sign of the x scale, so a scale of -1 gives true. An object
        // without an image records white as its colour.
        reached.objects.push_back({object->ObjectData()._name, object->activeSelf(), object->State(),
                                   {t.localPosition.x, t.localPosition.y}, object->ObjectData()._layer, t.localScale.x < 0,
                                   t.localRotationZ, object->_image ? object->_image->color : Color::White()});
    }
    for (const ItemObject* item : level.Items())
        if (item->gameObject().activeSelf()) reached.items.push_back(item->ItemData()._name);
    // Without a player the defaults stay, state 0 and shown, for which StartingHere adds no player
    // step.
    if (const PlayerObject* player = level.Player()) {
        reached.playerState = player->State();
        reached.playerShown = player->gameObject().activeSelf();
    }
    return reached;
}

// Works on a copy: the authored start steps are replaced, while the comparisons below read the
// unchanged `level`. Steps are appended object by object, then for items, then for the player.
LevelData ReachedState::StartingHere(const LevelData& level) const {
    LevelData here = level;
    auto& steps = here._startEventContainers;
    steps.clear();
    // The first object of that name wins, just as a running step finds its object by name in
    // authoring order. Null means the level no longer has it.
    const auto authored = [&](const std::string& name) -> const StageObjectData* {
        for (const auto& o : level._stageObjects)
            if (o._name == name) return &o;
        return nullptr;
    };
    // Only what differs from the level as built, so the start stays well inside the runner's step guard.
    for (const Object& object : objects) {
        const StageObjectData* built = authored(object.name);
        if (!built) continue;
        // Compared with the authored spawn flag, so an object built hidden but captured as shown
        // gets a spawn step, and one that matches gets none.
        if (object.shown != built->_isSpawn)
            steps.push_back(Step(object.shown ? MirvoEvent::オブジェクト生成 : MirvoEvent::オブジェクト削除, object.name));
        if (object.state != 0) {
            // The kind's default lists must already hold the entry written here, since indexing
            // does not grow them. The same goes for the layer, colour, move and player steps.
            EventResourceContainer state = Step(MirvoEvent::ステート変更, object.name);
            (*state._intResources)[0] = object.state;
            steps.push_back(state);
        }
        if (object.layer != built->_layer) {
            EventResourceContainer layer = Step(MirvoEvent::レイヤ変更, object.name);
            (*layer._intResources)[0] = object.layer;
            steps.push_back(layer);
        }
        // This step carries just a name and no direction, so it is added when the mirroring
        // differs from the built one, whichever way round that is.
        if (object.mirrored != built->_isReverse) steps.push_back(Step(MirvoEvent::オブジェクト反転, object.name));
        if (object.rotation != 0) {
            EventResourceContainer turn = Step(MirvoEvent::オブジェクト回転, object.name);
            *turn._floatResources = {object.rotation, 0};  // from the built object's upright, at once
            steps.push_back(turn);
        }
        // Built, an object with a picture takes the stage colour.
        if (built->FirstStateSprite() && object.colour != level._stageColor) {
            EventResourceContainer colour = Step(MirvoEvent::カラー変更, object.name);
            (*colour._colorResources)[0] = object.colour;
            steps.push_back(colour);
        }
        if (object.position != built->_position) {
            // An object built at (1, 2) and captured at (3, 2) gets int 0, float 0 and vector (3,
            // 2); other entries keep the kind's defaults.
            EventResourceContainer move = Step(MirvoEvent::オブジェクト移動, object.name);
            (*move._intResources)[0] = 0;  // to the position, at once
            (*move._floatResources)[0] = 0;
            (*move._vectorResources)[0] = object.position;
            steps.push_back(move);
        }
    }
    // Stopping at the first match gives one step per captured item even if the level lists that
    // name twice.
    for (const std::string& item : items)
        for (const auto& known : level._stageItems)
            if (known._name == item) {
                steps.push_back(Step(MirvoEvent::アイテム取得, item));
                break;
            }
    if (playerState != 0) {
        EventResourceContainer player(MirvoEvent::主人公ステート変更);
        (*player._intResources)[0] = playerState;
        steps.push_back(player);
    }
    if (!playerShown) steps.emplace_back(MirvoEvent::主人公非表示);
    return here;
}

}  // namespace MirvoEditor
