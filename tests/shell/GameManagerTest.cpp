// Tests of the game manager: creation before the first scene, start-up on the first frame, Setting and the
// save operations.
#include "shell/GameManager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDataFolder.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Audio.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "publisher/NorvikTools.hpp"
#include "shell/EngineSample.hpp"
#include "shell/GameSetup.hpp"
#include "shell/PrototypeAction.hpp"

namespace MirvoEditor {
namespace {

// Takes a GameManager through its life inside a real Engine: Create puts it in place, the first
// frame starts it up, and later calls change settings, save, reset and remove it. Most of that
// runs through Started(), which returns the manager only after its first frame. Results are read
// from the manager, the save file, the settings store and shared state such as Audio, Time and the
// NorvikTools action list. That state outlives a test, so the fixture resets it around each one.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Log::SetQuiet(true);
        Audio::Get().Close();
        NorvikTools::onYSDK().clear();
        // Differs from the 60 that start-up sets, so the later check for 60 proves that the
        // setting was applied.
        Time::targetFrameRate() = 30;
    }
    void TearDown() override {
        NorvikTools::onYSDK().clear();
        Audio::Get().Close();
        Log::SetQuiet(false);
        Device::ResetForTests();
    }
    // Creates the manager as the start-up hook does before the first scene, and runs the first frame.
    GameManager& Started(std::filesystem::path levelFile = {}) {
        GameManager::Create(engine, std::move(levelFile));
        engine.Frame(1 / 60.f);
        return *GameManager::Instance();
    }

    // Members are destroyed in reverse order, so the engine goes first, while the data folder
    // still exists.
    TempDataFolder folder;
    Engine engine;
};

TEST_F(GameManagerTest, CreateMakesASurvivingObjectThatStartsOnTheFirstFrame) {
    GameManager::Create(engine);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_FALSE(GameManager::Instance()->isInitialized) << "start-up waits for the first frame";
    GameObject* object = engine.FindByName("GameManager");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<GameManager>(), GameManager::Instance());

    engine.Frame(1 / 60.f);
    EXPECT_TRUE(GameManager::Instance()->isInitialized);
    // The expected count comes from the shipped file itself, so the test holds when levels are
    // added or removed.
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/assets/gamedata.json");
    EXPECT_EQ(GameManager::Instance()->GetGameData().levelCount(),
              static_cast<int>(nlohmann::json::parse(shipped).at("levelDatas").size()))
        << "the game data's levels";
    EXPECT_EQ(GameManager::Instance()->tipNum, 0);

    std::string errors;
    // front() on an empty list is undefined, so the test stops here if there are no build scenes.
    ASSERT_FALSE(engine.buildScenes().empty());
    ASSERT_TRUE(engine.LoadSceneNow(engine.buildScenes().front(), &errors)) << errors;
    // Compares pointers, so another object of the same name in the new scene would not pass for
    // the first one.
    EXPECT_EQ(engine.FindByName("GameManager"), object) << "it survives scene loads";
}

TEST_F(GameManagerTest, SettingAppliesFrameRateVolumesAndTheMusicHook) {
    GameManager& manager = Started();
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Audio::Get().effectVolume(), 0.3f);
    // Guards the index [0] below. Start-up has added exactly one action, and calling it by hand
    // stands in for the enter-game call.
    ASSERT_EQ(NorvikTools::onYSDK().size(), 1u);
    EXPECT_TRUE(Audio::Get().currentMusic().empty()) << "the music waits for the enter-game call";
    NorvikTools::onYSDK()[0]();
    EXPECT_EQ(Audio::Get().currentMusic(), manager.GetGameData().bgm);

    manager.GetSaveData().SetIsSoundEnabled(false);
    // Setting can be called again at any time to apply a changed save: the volumes go from 0.3 to
    // 0. It adds its action without removing the earlier one, so the list grows from 1 to 2.
    manager.Setting();
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio::Get().effectVolume(), 0.0f);
    EXPECT_EQ(NorvikTools::onYSDK().size(), 2u) << "each call adds one more action";
}

TEST_F(GameManagerTest, StartUpReadsTheSaveFileAndTheDeviceLanguage) {
    SaveData saved;
    saved.SetIsSoundEnabled(false);
    saved.SetProgress(2);
    // The save file and the language override must be in place before Started(), because start-up
    // reads both.
    std::ofstream(folder.path() / "SaveData") << saved.ToJson();
    Device::SetLanguageOverride("ko");
    GameManager& manager = Started();
    EXPECT_EQ(manager.GetSaveData().Progress(), 2);
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.0f) << "sound switched off in the save";
    EXPECT_EQ(manager.GetLocalizeTarget(), LocalizeTarget::韓国);
    ASSERT_NE(manager.GetLocalizeResource(), nullptr);
    EXPECT_EQ(manager.GetLocalizeResource()->localizeTarget, LocalizeTarget::韓国);
}

TEST_F(GameManagerTest, SaveAndResetSave) {
    GameManager& manager = Started();
    // Start-up loads the save but writes nothing, even when it finds no file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "SaveData")) << "no file before the first save";
    manager.GetSaveData().SetProgress(1);
    manager.Save();
    EXPECT_EQ(ReadFile(folder.path() / "SaveData"), manager.GetSaveData().ToJson());

    folder.store().SetInt("CLEAR", 5);
    folder.store().SetString("Vashel_key", "v");
    manager.tipNum = 1;
    // The reset reaches store keys that are not part of the save record, sets the progress in
    // memory back to 0 and writes the defaults to disk at once.
    manager.ResetSave();
    EXPECT_FALSE(folder.store().HasKey("CLEAR"));
    EXPECT_FALSE(folder.store().HasKey("Vashel_key"));
    EXPECT_EQ(manager.GetSaveData().Progress(), 0);
    EXPECT_EQ(ReadFile(folder.path() / "SaveData"), SaveData().ToJson());
    EXPECT_EQ(manager.tipNum, 1) << "a reset leaves the hint count alone";
}

TEST_F(GameManagerTest, LevelFileReplacesTheLevelList) {
    const auto file = std::filesystem::path(GAME_SOURCE_DIR) / "tests/level/fixtures/good_level.json";
    GameManager& manager = Started(file);
    ASSERT_EQ(manager.GetGameData().levelCount(), 1);
    // The size check above covers levelDatas[0], while at(0) throws on an empty object list and so
    // fails the test instead of reading past the end.
    EXPECT_EQ(manager.GetGameData().levelDatas[0]._stageObjects.at(0)._name, "Desk");
}

TEST_F(GameManagerTest, PrototypeActionStaysIdleOutsideAPrototypeBuild) {
    Started();
    // States the precondition: with the prototype flag on, the idle check below would mean
    // nothing.
    ASSERT_FALSE(GameManager::Instance()->GetGameData().isPrototype);
    auto* sample = engine.CreateObject("Sample")->AddComponent<EngineSample>();
    auto* action = engine.CreateObject("Prototype")->AddComponent<PrototypeAction>();
    BoundCall tap;
    tap.target = sample;
    // The lookup can give null for an unknown name, so the result is asserted before the call is
    // used.
    tap.operation = ComponentTypes::FindOperation("EngineSample.Tap");
    tap.name = "EngineSample.Tap";
    ASSERT_NE(tap.operation, nullptr);
    action->prototypeAction.push_back(tap);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(sample->taps, 0);
    // Running the same list by hand takes the count from 0 to 1. This shows that the 0 above came
    // from the component holding back and not from a badly bound call.
    RunCalls(action->prototypeAction);
    EXPECT_EQ(sample->taps, 1) << "the call itself is sound";
}

TEST_F(GameManagerTest, InstanceGoesWithItsObject) {
    Started();
    engine.Destroy(engine.FindByName("GameManager"));
    // The removal is checked after one more frame, by which time the instance pointer must be
    // null.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // The action list outlives the manager, so an action that kept a plain pointer to it would use
    // a destroyed object here.
    EXPECT_NO_THROW(NorvikTools::onYSDK()[0]()) << "the music action does nothing once the manager is gone";
}

}  // namespace
}  // namespace MirvoEditor
