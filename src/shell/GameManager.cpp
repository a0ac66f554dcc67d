// The game manager's creation, start-up and save operations.
#include "shell/GameManager.hpp"


#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Time.hpp"
#include "publisher/NorvikTools.hpp"
#include "shell/SceneManager.hpp"

namespace MirvoEditor {

namespace {
constexpr int kFrameRate = 60;
constexpr float kSoundOnVolume = 0.3f;
}  // namespace

void GameManager::Register() { ComponentTypes::Register<GameManager>(); }

// Hooks the manager up before any data is read: Instance and the level host point at it while the
// save record and game data still hold their defaults. The level file is only stored here;
// Initialize() hands it to the data manager.
GameManager* GameManager::Create(Engine& engine, std::filesystem::path levelFile) {
    GameObject* object = engine.CreateObject("GameManager");
    engine.DontDestroyOnLoad(object);
    auto* manager = object->AddComponent<GameManager>();
    manager->levelFile_ = std::move(levelFile);
    Instance() = manager;
    LevelHost::Install(manager);
    return manager;
}

void GameManager::Start() { Initialize(); }

void GameManager::Initialize() {
    // Start still runs after an early Initialize(). Without this guard it would reload the save
    // over changes not yet written and queue the music action twice.
    if (isInitialized) return;
    _dataManager = std::make_unique<DataManager>(DataPath);
    _saveData = _dataManager->LoadSaveData();
    _gameData = _dataManager->LoadGameData(levelFile_);
    _playerData = _dataManager->LoadPlayerData();
    // Needs the bundles, so the game data has to be loaded by now.
    _playerData.CheckLocalized(_gameData.localizeResources);
    Setting();
    isInitialized = true;
}

void GameManager::OnDestroy() {
    // Leaves Instance alone if another manager has taken it over since.
    if (Instance() == this) Instance() = nullptr;
    LevelHost::Uninstall(this);
}

void GameManager::Setting() {
    Time::targetFrameRate() = kFrameRate;
    // The music waits for the native SDK's enter-game call; the action looks the manager up then, so
    // it does nothing once the manager is gone.
    NorvikTools::onYSDK().push_back([] {
        if (Instance()) Audio::Get().PlayMusic(Instance()->_gameData.bgm, 1.0f);
    });
    // Reads the loaded record, so Setting() must come after LoadSaveData().
    const float volume = _saveData.IsSoundEnabled() ? kSoundOnVolume : 0.0f;
    Audio::Get().SetMusicVolume(volume);
    Audio::Get().SetEffectVolume(volume);
}

void GameManager::Save() {
    // Before Initialize() there is no data manager and the call does nothing, so a default record
    // cannot replace a save file that was never loaded.
    if (_dataManager) _dataManager->SaveSaveData(_saveData);
}

void GameManager::ResetSave() {
    if (!_dataManager) return;
    _dataManager->ClearSaveData(_saveData);
    _dataManager->SaveSaveData(_saveData);
}

// Writes the whole record, so tutorial flags set earlier in memory reach the file with it.
void GameManager::SaveProgress(int stageNumber) {
    _saveData.SetProgress(stageNumber);
    Save();
}

// Any value other than First is answered from the second tutorial's flag.
bool GameManager::TutorialWatched(LevelTutorial tutorial) const {
    return tutorial == LevelTutorial::First ? _saveData.IsTutorialWatch() : _saveData.IsTutorial2Watch();
}

// Changes the record in memory only; the flag is lost unless a later Save() follows, such as the
// one in SaveProgress().
void GameManager::SetTutorialWatched(LevelTutorial tutorial) {
    if (tutorial == LevelTutorial::First)
        _saveData.SetIsTutorialWatch(true);
    else
        _saveData.SetIsTutorial2Watch(true);
}

void GameManager::Open(LevelExit exit, bool throughLoading) {
    // Also the scene for a value outside the four cases.
    SceneID scene = SceneID::Game;
    switch (exit) {
        case LevelExit::Level: scene = SceneID::Game; break;
        case LevelExit::Select: scene = SceneID::Select; break;
        case LevelExit::FinalOpening: scene = SceneID::St30Opening; break;
        case LevelExit::Ending: scene = SceneID::St30Ending; break;
    }
    SceneManager::LoadScene(scene, throughLoading);
}

Work1Host* Work1Host::Current() { return GameManager::Instance(); }

// Stores and saves the choice without touching the players' volumes, which Setting() derives from
// it at start-up.
void GameManager::SetSoundEnabled(bool on) {
    _saveData.SetIsSoundEnabled(on);
    Save();
}

}  // namespace MirvoEditor
