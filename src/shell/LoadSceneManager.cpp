// The loading screen's sequence.
#include "shell/LoadSceneManager.hpp"

#include "level/LevelManager.hpp"
#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "shell/GameManager.hpp"
#include "shell/SceneManager.hpp"

namespace MirvoEditor {

// Runs the loading screen as one sequence begun in Start: it plays the sound, fills in the logo
// and stage number, swaps the objects for the final stage, waits, then opens the next scene.
// LevelManager supplies the level index and LoadSetting the wait and destination, so both must be
// set before this scene starts. Missing game data or an unset field costs only its part of the
// display, and the scene change still follows.
void LoadSceneManager::Register() { ComponentTypes::Register<LoadSceneManager>(); }

void LoadSceneManager::Fields(FieldVisitor& f) {
    f.Field("stageNumber", stageNumber);
    f.Field("titleLogo", titleLogo);
    f.Field("loadSound", loadSound);
    f.Field("defaultObjects", defaultObjects);
    f.Field("st30Objects", st30Objects);
}

void LoadSceneManager::Start() { StartSequence(Load()); }

// Returns -1 when no number can be shown, which Load tests before writing the text.
int LoadSceneManager::StageNumberToLoad() {
    const int index = LevelManager::LevelNumber();
    if (!GameManager::Instance()) {
        Log::Error("LoadSceneManager: no GameManager holds the game data, so the stage number is not shown");
        return -1;
    }
    const GameData& data = GameManager::Instance()->GetGameData();
    if (index < 0 || index >= data.levelCount()) {
        Log::Error("LoadSceneManager: LevelNumber " + std::to_string(index) + " is not an index of the " +
                   std::to_string(data.levelCount()) + " levels of the game data, so the stage number is not shown");
        return -1;
    }
    // The number comes from the level's own data rather than its index, so it stays right when the
    // list has gaps or holds a single level.
    return data.levelDatas[index]._stageNumber;
}

Sequence LoadSceneManager::Load() {
    const int number = StageNumberToLoad();
    if (!loadSound.empty()) Audio::Get().PlayEffect(loadSound, 1.0f);

    const LocalizeResource* bundle = GameManager::Instance() ? GameManager::Instance()->GetLocalizeResource() : nullptr;
    if (bundle && titleLogo) titleLogo->sprite = bundle->titleLogoImage;
    if (bundle && stageNumber && number >= 0) stageNumber->text = bundle->stageText + std::to_string(number);

    // Other stages keep the active states the scene was authored with.
    if (number == kFinalStageNumber) {
        for (GameObject* object : defaultObjects)
            if (object) object->SetActive(false);
        for (GameObject* object : st30Objects)
            if (object) object->SetActive(true);
    }

    // The sequence is suspended here while frames go on, and the destination is read only after
    // the wait.
    co_await Wait(LoadSetting::LoadTime());
    // Passing false opens the scene directly; going through loading again would lead back to this
    // screen.
    SceneManager::LoadScene(LoadSetting::NextSceneID(), false);
}

}  // namespace MirvoEditor
