// The application-wide game manager: the save record, the authored game data and the language profile,
// on an object that survives every scene load.
#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "level/LevelHost.hpp"
#include "platform/Component.hpp"
#include "shell/DataManager.hpp"
#include "shell/GameData.hpp"
#include "shell/PlayerProfileData.hpp"
#include "shell/SaveData.hpp"
#include "shell/Work1Host.hpp"
#include "platform/RunState.hpp"

class Engine;

namespace MirvoEditor {

// It is also the level scene's host while it lives.
class GameManager : public Component, public LevelHost, public Work1Host {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr std::string_view DataPath = "SaveData";

    // Kept by the run, so a new run starts from these.
    struct RunValues {
        GameManager* Instance = nullptr;
    };
    // The single instance; null before Create and after its object is destroyed.
    static GameManager*& Instance() { return RunState::Current().Part<RunValues>().Instance; }

    // Before the first scene: a new surviving object "GameManager" with this component in Instance.
    // With `levelFile` (--level-file) the game data's level list becomes the one level in that file.
    static GameManager* Create(Engine& engine, std::filesystem::path levelFile = {});

    // Start-up: save file, game data, language profile, then Setting(). Start does it on the first frame
    // unless a run that begins past the title did it before its first scene.
    void Initialize();
    void Start() override;
    void OnDestroy() override;

    // The frame rate, one more music start action on the native bridge's enter-game list, and the base
    // volumes of both players (0.3 with sound on, 0 with it off).
    void Setting();
    // Writes the save record to the save file.
    void Save();
    // Empties the whole settings store, resets the save record and writes it.
    void ResetSave();

    bool isInitialized = false;
    int tipNum = 0;  // hints granted during the current stage visit; not saved

    PlayerProfileData& GetPlayerProfile() { return _playerData; }
    SaveData& GetSaveData() { return _saveData; }
    const GameData& GetGameData() const { return _gameData; }
    // The level list the level scene plays from, for the level editor, which plays what it edits.
    std::vector<LevelData>& EditableLevels() { return _gameData.levelDatas; }
    LocalizeTarget GetLocalizeTarget() const { return _playerData.Target(); }
    const LocalizeResource* GetLocalizeResource() const { return _gameData.GetLocalizeResource(GetLocalizeTarget()); }

    // The level scene's host.
    int LevelCount() const override { return _gameData.levelCount(); }
    const LevelData& Level(int index) const override { return _gameData.levelDatas.at(index); }
    bool IsPrototype() const override { return _gameData.isPrototype; }
    void SaveProgress(int stageNumber) override;
    bool TutorialWatched(LevelTutorial tutorial) const override;
    void SetTutorialWatched(LevelTutorial tutorial) override;
    int TipCount() const override { return tipNum; }
    void SetTipCount(int count) override { tipNum = count; }  // for the level engine and Work 1 alike
    bool SoundEnabled() const override { return _saveData.IsSoundEnabled(); }
    void SetSoundEnabled(bool on) override;
    const LocalizeResource* Language() const override { return GetLocalizeResource(); }
    LocalizeTarget LanguageTarget() const override { return GetLocalizeTarget(); }
    const std::string& ItemSound() const override { return _gameData.itemSound; }
    void Open(LevelExit exit, bool throughLoading) override;

private:
    PlayerProfileData _playerData{SystemLanguage::Unknown};
    GameData _gameData;
    SaveData _saveData;
    std::unique_ptr<DataManager> _dataManager;
    std::filesystem::path levelFile_;
};

}  // namespace MirvoEditor
