// The step kinds that touch the item bar and the ones that steer a flow: branches and calls.
#include <algorithm>
#include <string>

#include "level/EventSteps.hpp"
#include "level/ItemObject.hpp"
#include "level/LevelHost.hpp"
#include "level/LevelManager.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageItemData.hpp"
#include "level/StageObject.hpp"
#include "platform/Audio.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor::Steps {

namespace {

// The list index the branch chose, appended from the state the branch was authored in.
void Branch(StepContext& c, bool condition) {
    // strings[0] names the owner, ints[0] its state, ints[1] and ints[2] the lists for true and
    // false. With ints {2, 0, 1} and a false condition, list 1 of state 2 is appended. A missing
    // entry queues nothing.
    StageObject* owner = c.NamedObject();
    const int* state = c.Int(0);
    const int* whenTrue = c.Int(1);
    const int* whenFalse = c.Int(2);
    if (!owner || !state || !whenTrue || !whenFalse) return;
    c.AppendList(*owner, *state, condition ? *whenTrue : *whenFalse);
}

// Whether a shown element of the level scene has the name strings[1].
bool ElementShown(StepContext& c) {
    const std::string* name = c.String(1);
    // A missing strings[1] counts as not shown, so the branch takes its false list.
    return name && c.levelManager.gameObject().engine().FindByName(*name) != nullptr;
}

}  // namespace

void GetItem(StepContext& c) {
    const std::string* name = c.String(0);
    if (!name) return;
    ItemObject* item = c.FindItem(*name);
    if (!item) {
        Log::Error("アイテム " + *name + " は存在しません");
        return;
    }
    item->SetActive(true);
    const LevelHost* host = LevelHost::Current();
    // Until _isGameStart is set the item appears without a sound; the rest of the step is the
    // same.
    if (host && !host->ItemSound().empty() && c.levelManager._isGameStart)
        Audio::Get().PlayEffect(host->ItemSound(), 1.0f);
    c.levelManager.GetItem(item->ItemData()._sprite);
}

void Combine(StepContext& c) {
    const std::string* result = c.String(0);
    if (!result) return;
    // String(0) gave an entry, so the list is present and not empty; the dereference and begin() +
    // 1 below depend on that.
    const std::vector<std::string>& strings = *c.step._stringResources;
    const auto materials = std::vector<std::string>(strings.begin() + 1, strings.end());
    const auto isMaterial = [&](const ItemObject* item) {
        return std::find(materials.begin(), materials.end(), item->gameObject().name()) != materials.end();
    };
    size_t inBar = 0;
    for (const ItemObject* item : c.levelManager.Items())
        if (item->activeSelf() && isMaterial(item)) ++inBar;
    // Every material must be in the bar: strings {"C", "A", "B"} need two shown items named A or
    // B. With no materials listed, 0 equals 0 and the result is made at once.
    if (inBar != materials.size()) return;

    if (ItemObject* made = c.FindItem(*result)) {
        c.levelManager.GetCombineItem(made->image->sprite);
        made->SetActive(true);
    } else {
        Log::Error("合成アイテム " + *result + " は存在しません");
    }
    // Runs after the result is shown, so a name that is both result and material ends up hidden.
    for (ItemObject* item : c.levelManager.Items())
        if (isMaterial(item)) item->SetActive(false);
}

void ItemDestroy(StepContext& c) {
    const std::string* name = c.String(0);
    if (!name) return;
    // The item is only hidden, so a later GetItem can show it again.
    if (ItemObject* item = c.FindItem(*name)) item->SetActive(false);
}

void BranchItem(StepContext& c) { Branch(c, ElementShown(c)); }

void BranchObject(StepContext& c) { Branch(c, ElementShown(c)); }

void BranchState(StepContext& c) {
    const std::string* name = c.String(1);
    const int* state = c.Int(3);
    bool condition = false;
    if (name && state) {
        for (const StageObject* object : c.levelManager.Objects()) {
            // Only the first shown object with the name decides; a hidden namesake is passed over,
            // unlike in FindObject. No match leaves the condition false.
            if (object->activeSelf() && object->gameObject().name() == *name) {
                condition = object->State() == *state;
                break;
            }
        }
    }
    Branch(c, condition);
}

void BranchPlayer(StepContext& c) {
    // ints[0] to ints[2] are taken by Branch, so the state to compare sits at ints[3].
    const int* state = c.Int(3);
    const PlayerObject* player = c.levelManager.Player();
    Branch(c, state && player && player->State() == *state);
}

void CallOtherFlow(StepContext& c) {
    StageObject* other = c.NamedObject();
    const int* state = c.Int(0);
    const int* list = c.Int(1);
    // The called steps go behind those still queued, so the calling flow's own remaining steps
    // come first.
    if (other && state && list) c.AppendList(*other, *state, *list);
}

}  // namespace MirvoEditor::Steps
