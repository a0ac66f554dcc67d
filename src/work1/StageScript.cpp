// The stage-script kit's building blocks.
#include "work1/StageScript.hpp"

#include <algorithm>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/StageFlow.hpp"
#include "work1/AudioManager.hpp"
#include "work1/UIManager.hpp"

// Enters the picture's own address in the script's list, which Awake later walks to fill in
// object_. The picture must therefore stay where it was built, as a member of its script does.
Picture::Picture(StageScript* script, std::string name) : name_(std::move(name)) { script->pictures_.push_back(this); }

namespace {
constexpr std::string_view kStandIn = "otsuStand";
constexpr std::string_view kWorkerPrefix = "otsu";  // the worker's pictures in every Work 1 scene
}  // namespace

// Resolves the pictures by name before Start and before any mover runs. A name that is not found
// is logged and the picture stays null, which the helpers below accept as nothing to do.
void StageScript::Awake() {
    Engine& engine = gameObject().engine();
    standIn_ = engine.FindByName(kStandIn, true);
    for (Picture* picture : pictures_) {
        picture->object_ = engine.FindByName(picture->name_, true);
        if (!picture->object_)
            Log::Error(std::string(TypeName()) + " (stage " + std::to_string(thisStageNo) + "): the picture \"" +
                       picture->name_ + "\" is not in scenes/" + engine.activeSceneName() + ".json");
    }
}

void StageScript::NamesFound(std::vector<std::string_view>& names) const {
    for (const Picture* picture : pictures_) names.emplace_back(picture->name_);
}

void StageScript::Start() {
    Engine& engine = gameObject().engine();
    prefabs = engine.FindByName("Prefabs", true);
    GameObject* ui = engine.FindByName("UIManager", true);
    uiManager = ui ? ui->GetComponent<UIManager>() : nullptr;
    blockPanel = prefabs ? prefabs->Find("BlockPanel") : nullptr;
    const std::string scene = engine.activeSceneName();
    if (!prefabs || !blockPanel) Log::Error(std::string(TypeName()) + ": scene \"" + scene + "\" has no Prefabs/BlockPanel");
    if (!uiManager) Log::Error(std::string(TypeName()) + ": scene \"" + scene + "\" has no UIManager");
    AnswerUnchangedTaps();
    StageFlow::Begin(StageFlow::kWork1, thisStageNo);
}

// The stage's people and things are the buttons that call this script: a tap on one that changes nothing
// at that moment shows the "?".
void StageScript::AnswerUnchangedTaps() {
    std::vector<Button*> buttons;
    for (GameObject* root : gameObject().engine().roots()) root->GetComponentsInChildren<Button>(buttons, true);
    // Only buttons with at least one call bound to this very script are marked; the others keep
    // their setting.
    for (Button* button : buttons) {
        const bool callsThis = std::any_of(button->onClick.begin(), button->onClick.end(),
                                           [this](const BoundCall& call) { return call.target == this; });
        if (callsThis) button->answersUnchangedTap = true;
    }
}

// Moves every switched-on mover one step per tick. With 70 steps of 10 and a counter at 0, ticks 1
// to 70 shift the object 700 units, and tick 71 moves nothing but switches the mover off and runs
// its then.
void StageScript::FixedUpdate() {
    for (Mover* mover : movers_) {
        if (!mover->on) continue;
        // The mover points to the Picture, not to the object, because movers are built before
        // Awake has found the objects; so the object is read on each step.
        GameObject* object = mover->object ? static_cast<GameObject*>(*mover->object) : nullptr;
        // The count lives in the script, and movers may share one, as otsuAway and otsuStop do.
        // This loop only ever raises it.
        float* counter = mover->counter;  // none: no limit
        const bool ended = mover->until && mover->until();
        if (!ended && (!counter || *counter < static_cast<float>(mover->steps))) {
            Move(object, mover->offset);
            if (mover->showEachStep) Show(object);
            if (mover->each) mover->each();
            if (counter) *counter += 1;
        } else {
            // Switched off before then runs, so that then may set this same mover again without
            // the loop undoing it.
            mover->on = false;
            if (mover->then) mover->then();
        }
    }
}

// The first drop that matches both item and tag decides alone: if its when refuses, later entries
// for the same pair are not tried. False does not mean that nothing happened, since a drop with
// keepItem runs its action and returns false too.
bool StageScript::Swipe(const std::string& dragObj, const std::string& dropObj) {
    for (const Drop& drop : drops_) {
        if (drop.item != dragObj || std::find(drop.tags.begin(), drop.tags.end(), dropObj) == drop.tags.end()) continue;
        if (drop.when && !drop.when()) return false;
        if (drop.action) drop.action(dropObj);
        return !drop.keepItem;
    }
    return false;
}

// ---- pictures and input ----

void StageScript::Block() { Show(blockPanel); }

void StageScript::Unblock() { Hide(blockPanel); }

// Takes the UI's buttons away, whereas Block covers the stage with a panel; Unblock undoes only
// Block.
void StageScript::Lock() {
    if (uiManager) uiManager->BtnsFalse();
}

void StageScript::Show(GameObject* picture) {
    if (!picture || picture->destroyed()) return;
    picture->SetActive(true);
    if (standIn_ && picture != standIn_ && picture->name().starts_with(kWorkerPrefix)) Hide(standIn_);
}

void StageScript::Hide(GameObject* picture) {
    // A picture can be destroyed by Remove while the script still holds its pointer, hence the
    // check before each use.
    if (picture && !picture->destroyed()) picture->SetActive(false);
}

// A null from still shows to, and the other way round; when both are the same object it ends up
// shown.
void StageScript::Swap(GameObject* from, GameObject* to) {
    Hide(from);
    Show(to);
}

void StageScript::Remove(GameObject* picture) {
    if (picture && !picture->destroyed()) gameObject().engine().Destroy(picture);
}

void StageScript::OpenLocker(GameObject* door) {
    Hide(door);
    Effect("locker");
}

void StageScript::CloseLocker(GameObject* door) {
    Show(door);
    Effect("locker");
}

// Sets x and y and resets z to 0, while Move adds to the present position and leaves z as it is.
void StageScript::Place(GameObject* picture, Vec2 position) {
    if (picture) picture->transform.localPosition = {position.x, position.y, 0};
}

void StageScript::Move(GameObject* picture, Vec2 offset) {
    if (picture) picture->transform.localPosition = picture->transform.localPosition + Vec3{offset.x, offset.y, 0};
}

void StageScript::Turn(GameObject* picture, float degrees) {
    if (picture) picture->transform.localRotationZ = degrees;
}

void StageScript::Fade(GameObject* picture, float deltaAlpha) {
    ImageComponent* image = picture ? picture->GetComponent<ImageComponent>() : nullptr;
    // Adds to the present alpha without clamping, so the caller decides when to stop.
    if (image) image->color.a += deltaAlpha;
}

void StageScript::LoadScene(std::string_view scene) { gameObject().engine().LoadScene(scene); }

void StageScript::Scale(GameObject* picture, Vec2 scale) {
    if (picture) picture->transform.localScale = {scale.x, scale.y, 1};
}

bool StageScript::Shown(const GameObject* picture) { return picture && !picture->destroyed() && picture->activeSelf(); }

// ---- sound, items, keys ----

void StageScript::Effect(const std::string& name) { PlaySE(name); }

void StageScript::Music(const std::string& track) {
    if (AudioManager* sound = AudioManager::instance()) sound->ChangeBGM(track);
}

bool StageScript::SoundPaused() {
    const AudioManager* sound = AudioManager::instance();
    return sound && sound->pause;
}

// The picture is removed from the scene even when there is no UI manager to open the dialog.
void StageScript::PickUp(const std::string& item, const std::string& key, GameObject* picture) {
    Remove(picture);
    PickUp(item, key);
}

void StageScript::PickUp(const std::string& item, const std::string& key) {
    if (uiManager) uiManager->OpenDialog(item);
    // An empty key marks an item that does not count for the collection, such as the second banana
    // of stage 6.
    if (!key.empty()) Store(key);
}

// Saves at once, so the flag is kept even if the stage is left right afterwards.
void StageScript::Store(const std::string& key) {
    SettingsStore::Current().SetInt(key, 1);
    SettingsStore::Current().Save();
}

// ---- endings ----

void StageScript::Dash(GameObject* from, GameObject* to, Mover& walk) {
    // Input is shut off before the walk starts and is not given back here, because the walk's then
    // leads on to an ending.
    Block();
    Lock();
    Effect("set");
    Swap(from, to);
    Set(walk);
}

// The ending is taken by value because the coroutine outlives the call: its frame keeps a copy
// through both waits, where a reference could be left dangling.
Sequence StageScript::Caught(GameObject* walker, GameObject* caught, Ending out) {
    co_await Wait(0.5f);
    Swap(walker, caught);
    Effect("question");
    co_await Wait(1.0f);
    Out(out);
}

void StageScript::Clear(const Ending& ending) {
    if (uiManager) uiManager->StageClear(ending.code);
    Effect(ending.effect);
    for (const std::string& key : ending.pictures) Store(key);
    SettingsStore& store = SettingsStore::Current();
    // CLEAR holds the highest stage cleared. With 5 stored, clearing stage 8 writes 8, sets the
    // first-clear keys and reports completion; clearing stage 5 again afterwards skips all of
    // that, though its pictures are stored each time.
    if (store.GetInt("CLEAR", 0) < thisStageNo) {
        store.SetInt("CLEAR", thisStageNo);
        for (const std::string& key : ending.firstClearKeys) store.SetInt(key, 1);
        store.Save();
        StageFlow::Completed(StageFlow::kWork1, thisStageNo);
    }
}

// Leaves CLEAR alone, so an out never lowers progress, yet its pictures still count for the
// collection; unlike a repeated clear, every out is reported to StageFlow.
void StageScript::Out(const Ending& ending) {
    if (uiManager) uiManager->StageOut(ending.code);
    Effect(ending.effect);
    for (const std::string& key : ending.pictures) Store(key);
    StageFlow::Failed(StageFlow::kWork1, thisStageNo);
}
