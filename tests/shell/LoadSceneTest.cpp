// The loading screen: the stage text and title logo of the current language, the final stage's own look,
// the load sound, and the scene the router asked for after the load time.
#include "shell/LoadSceneManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>

#include "CaseName.hpp"
#include "LevelListRoot.hpp"
#include "TempDataFolder.hpp"
#include "level/LevelManager.hpp"
#include "platform/Audio.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "shell/SceneManager.hpp"
#include "FrameStep.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {
namespace {

// Builds a loading screen in code and checks what LoadSceneManager does with it over the following
// frames. Open puts the language, level list, level number and next scene in place, creates the
// objects and runs the frame in which the manager fills them in. The tests then read the objects,
// the sound lines in the trace and the engine's active scene. Level number, load setting, clock,
// audio and device are global, so SetUp and TearDown put most of them back between tests.
class LoadSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        // The load-time test compares the clock with fixed times, so it has to start from zero.
        Time::Reset();
        Log::SetQuiet(true);
        Audio::Get().Close();
        Device::ResetForTests();
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        LevelManager::LevelNumber() = -1;
        Audio::Get().Close();
        Log::SetQuiet(false);
        Device::ResetForTests();
    }

    // Opens the loading screen in `language` for level index `levelNumber` of `count` levels, on its way
    // to the stage select after `loadTime` seconds.
    void Open(int count, int levelNumber, const char* language = "en", float loadTime = 1) {
        // Language and level list come before the GameManager, so it finds both from its first
        // frame on.
        Device::SetLanguageOverride(language);
        levels = std::make_unique<LevelListRoot>(count);
        GameManager::Create(engine);
        engine.Frame(kFrame);
        LevelManager::LevelNumber() = levelNumber;
        LoadSetting::SetLoadSetting(SceneID::Select, loadTime);

        GameObject* canvas = engine.CreateObject("Canvas");
        usualLook = engine.CreateObject("Usual", canvas);
        finalLook = engine.CreateObject("Final", canvas);
        // Starts hidden, so finding it active later proves that the manager switched it on.
        finalLook->SetActive(false);
        manager = engine.CreateObject("Controller", canvas)->AddComponent<LoadSceneManager>();
        // The manager's fields are filled before the next frame, because that is when it uses
        // them.
        manager->stageNumber = engine.CreateObject("Stage", canvas)->AddComponent<TextComponent>();
        manager->titleLogo = engine.CreateObject("Logo", canvas)->AddComponent<ImageComponent>();
        manager->loadSound = "Sound/s_stageStart";
        manager->defaultObjects = {usualLook};
        manager->st30Objects = {finalLook};
        engine.Frame(kFrame);
    }
    const LocalizeResource& Bundle() const { return *GameManager::Instance()->GetLocalizeResource(); }
    // Player, action and clip must all match, so music and stop lines are not counted.
    int EffectsPlayed(const std::string& clip) const {
        int count = 0;
        for (const auto& line : TraceLines("sound"))
            count += line["player"] == "effect" && line["action"] == "play" && line["clip"] == clip;
        return count;
    }

    TempDataFolder folder;
    // Declared before the engine and therefore destroyed after it: the resource root outlives the
    // objects that use its data.
    std::unique_ptr<LevelListRoot> levels;
    Engine engine;
    LoadSceneManager* manager = nullptr;
    GameObject* usualLook = nullptr;
    GameObject* finalLook = nullptr;
};

struct StageTextCase {
    const char* language;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type.
void PrintTo(const StageTextCase& c, std::ostream* os) { *os << c.language; }

class LoadSceneTextTest : public LoadSceneTest, public ::testing::WithParamInterface<StageTextCase> {};

TEST_P(LoadSceneTextTest, ShowsTheBundlesStageTextFollowedByTheStageNumber) {
    // Level numbers are indexes from 0: index 11 of 12 levels is shown as stage 12.
    Open(12, 11, GetParam().language);
    EXPECT_EQ(manager->stageNumber->text, GetParam().text);
    EXPECT_EQ(manager->titleLogo->sprite, Bundle().titleLogoImage);
    // Two missing logos would also compare equal, so the image has to exist.
    ASSERT_NE(manager->titleLogo->sprite, nullptr);
}

// The space belongs to the bundle's text: English has one before the number, Japanese and Korean
// have none.
INSTANTIATE_TEST_SUITE_P(Languages, LoadSceneTextTest, ::testing::Values(
    StageTextCase{"ja", "ステージ12"}, StageTextCase{"en", "Stage 12"}, StageTextCase{"ko", "스테이지12"}), PrintedCaseName());

TEST_F(LoadSceneTest, TheFinalStageHasItsOwnLook) {
    // Index 29 is the thirtieth level, the one st30Objects are for.
    Open(30, 29);
    EXPECT_FALSE(usualLook->activeSelf());
    EXPECT_TRUE(finalLook->activeSelf());
}

TEST_F(LoadSceneTest, OtherStagesKeepTheUsualLook) {
    // The same list, one index earlier: the look depends on the level, not on how many there are.
    Open(30, 28);
    EXPECT_TRUE(usualLook->activeSelf());
    EXPECT_FALSE(finalLook->activeSelf());
}

TEST_F(LoadSceneTest, PlaysItsSoundOnceAndLoadsTheNextSceneAfterTheLoadTime) {
    // A load time other than the default 1 shows that the manager takes it from LoadSetting.
    Open(3, 0, "en", 1.5f);
    EXPECT_EQ(EffectsPlayed("Sound/s_stageStart"), 1);
    while (Time::time() < 1.45) engine.Frame(kFrame);
    EXPECT_EQ(engine.activeSceneName(), "") << "still loading";
    // The clock stopped just short of 1.5 seconds; these frames carry it past that.
    for (int i = 0; i < 6; ++i) engine.Frame(kFrame);
    EXPECT_EQ(engine.activeSceneName(), "Select");
    // Still one: the sound belongs to the start of the screen and does not repeat each frame.
    EXPECT_EQ(EffectsPlayed("Sound/s_stageStart"), 1);
}

TEST_F(LoadSceneTest, ALevelNumberOutsideTheListShowsNoNumberButStillLoadsOn) {
    // Three levels have the indexes 0 to 2, so 7 is past the end.
    Open(3, 7);
    EXPECT_EQ(manager->stageNumber->text, "");
    EXPECT_TRUE(Traced("LoadSceneManager: LevelNumber 7 is not an index of the 3 levels"));
    // Enough frames for the default load time of one second to run out.
    for (int i = 0; i < 70; ++i) engine.Frame(kFrame);
    EXPECT_EQ(engine.activeSceneName(), "Select");
}

}  // namespace
}  // namespace MirvoEditor
