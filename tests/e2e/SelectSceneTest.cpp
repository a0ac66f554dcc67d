// The Work 2 stage select "Select" and the loading screen "Load" played headless with the sample levels,
// as a player would: choose a level, play it through the loading screen, and come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/RunState.hpp"
#include "e2e/RunScript.hpp"
#include "level/LevelManager.hpp"
#include "platform/App.hpp"
#include "platform/Audio.hpp"
#include "platform/Device.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/PublisherSettings.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"

namespace MirvoEditor {
namespace {

// Both tutorials already completed, so the levels play without overlays; nothing cleared yet.
constexpr const char* kTutorialsDone =
    R"({"_isFirstTime":true,"_isOpeningWatch":true,"_isTutorialWatch":true,"_isTutorial2Watch":true,)"
    R"("_isSt15EndingWatch":false,"_isSt30OpeningWatch":false,"_isSt30EndingWatch":false,)"
    R"("_isSoundEnabled":true,"_progress":0})";

// The coffee level cleared: the coffee from the machine in the right room onto the boss, who dozes off.
constexpr const char* kClearCoffee =
    "wait 1\ntap Button_R\nwait 0.5\ntap 300,60\nwait 0.7\ntap Canvas/UI/Window_GetItem/Button_Close\n"
    "drag -272,-498 37,200\nwait 3\nexpect-active Window_GameClear true\n";

constexpr const char* kButtons = "Canvas/StageButtons/";

class SelectSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    // Starts the game at the stage select with the game data's sample levels.
    void Start() {
        std::ofstream(folder.path() / "SaveData") << kTutorialsDone;
        AppOptions options;
        options.headless = true;
        GameOptions game;
        game.ads = "fill";
        MakeGameHooks(game).beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow("Select", &errors)) << errors;
    }
    // Runs a script to its end (at most 60 s of game time); returns its error, empty when it passed.
    std::string Play(const std::string& text) { return RunScript(engine, text, "select.play", 3600); }
    GameObject* Button(int number) { return engine.Find(kButtons + ("StageButton" + std::to_string(number))); }
    float Alpha(int number) { return Button(number)->GetComponent<ImageComponent>()->color.a; }
    std::vector<std::string> Traced(const std::string& kind, const std::string& key) {
        std::vector<std::string> values;
        for (const std::string& text : Trace::Recorded())
            if (const auto line = nlohmann::json::parse(text); line["kind"] == kind) values.push_back(line[key].dump());
        return values;
    }
    std::string SaveFile() { return ReadFile(folder.path() / "SaveData").value_or(""); }

    RunState run;  // a new run of the game: clock, device, settings, every run-wide value
    TempDataFolder folder;
    Engine engine;
};

TEST_F(SelectSceneTest, FirstLevelThroughTheLoadingScreenAndBackWithItsBadge) {
    Start();
    EXPECT_EQ(Play("frames 2\nexpect-text Text_Page 1 / 1\nexpect-active Button_Left false\n"
                   "expect-active Button_Right false\n"
                   "tap StageButton2\nframes 3\nexpect-scene Select\n"  // locked until the first is cleared
                   "tap StageButton1\nwait-scene Load\nframes 2\nexpect-text Text_Stage Stage 1\n"
                   "expect-active Runner true\nexpect-active FinalBadge false\n"
                   "wait-scene Game 3\nframes 2\nexpect-text Text_Level Stage 1\n"),
              "");
    EXPECT_EQ(Resources::Get().LoadImage("Work2/Select/stage_coffee"),
              GameManager::Instance()->GetGameData().levelDatas[0]._stageSelectImage);
    EXPECT_EQ(Play(kClearCoffee), "");
    EXPECT_EQ(Play("tap Canvas/UI/Window_GameClear/Button_OtherStage\nwait-scene Select 2\nframes 2\n"
                   "expect-active Canvas/StageButtons/StageButton1/OK true\nexpect-text Text_Page 1 / 1\n"),
              "");
    EXPECT_EQ(Button(2)->Find("OK"), nullptr);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f) << "the next level is open now";
    EXPECT_FLOAT_EQ(Alpha(3), 0.5f);

    std::vector<std::string> scenes = Traced("scene", "name");
    EXPECT_EQ(scenes, (std::vector<std::string>{"\"Select\"", "\"Load\"", "\"Game\"", "\"Select\""}));
}

TEST_F(SelectSceneTest, NextAndRetryGoThroughTheLoadingScreenAndTheMenuLeadsBack) {
    Start();
    EXPECT_EQ(Play("frames 2\ntap StageButton1\nwait-scene Game 3\n" + std::string(kClearCoffee) +
                   "tap Canvas/UI/Window_GameClear/Button_Next\nwait-scene Load 2\nframes 2\n"
                   "expect-text Text_Stage Stage 2\nwait-scene Game 3\n"
                   // out undisguised: caught
                   "wait 1\ntap Button_R\nwait 0.5\ntap 270,0\nwait 1.5\nexpect-active Window_GameOver true\n"
                   "tap Canvas/UI/Window_GameOver/Button_Retry\nwait-scene Load 2\nframes 2\n"
                   "expect-text Text_Stage Stage 2\n"
                   "wait-scene Game 3\nframes 2\ntap Button_Menu\nwait-scene Select 2\nframes 2\n"
                   "expect-active Canvas/StageButtons/StageButton1/OK true\n"),
              "");
    EXPECT_EQ(Button(2)->Find("OK"), nullptr) << "the second level was lost, not cleared";
    EXPECT_EQ(LevelManager::LevelNumber(), 1);
    EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), 1);
}

TEST_F(SelectSceneTest, SoundToggleAndLinkButtons) {
    Start();
    EXPECT_EQ(Play("frames 2\ntap Button_Sound\ntap Button_Privacy\ntap Button_Terms\ntap Button_Web\nframes 2\n"), "");
    const auto* face = engine.Find("Canvas/Header/Button_Sound")->GetComponent<ImageComponent>();
    EXPECT_EQ(face->sprite, Resources::Get().LoadImage("UI/sound_off"));
    EXPECT_NE(SaveFile().find(R"("_isSoundEnabled":false)"), std::string::npos);
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.0f);
    const PublisherSettings& pages = PublisherSettings::Get();
    const auto quoted = [](const std::string& url) { return nlohmann::json(url).dump(); };
    const std::vector<std::string> opened{quoted(pages.privacyPolicyUrl), quoted(pages.userAgreementUrl),
                                          quoted(pages.userAgreementUrl)};
    EXPECT_EQ(Traced("url", "url"), opened) << "privacy policy, then the user agreement from both of its buttons";
}

}  // namespace
}  // namespace MirvoEditor
