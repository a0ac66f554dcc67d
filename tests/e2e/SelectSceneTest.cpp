// The Work 2 stage select "Select" and the loading screen "Load" played headless with the sample levels,
// as a player would: choose a level, play it through the loading screen, and come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ShippedFileRoot.hpp"
#include "e2e/GameRun.hpp"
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
#include "shell/StageSelectManager.hpp"
#include "publisher/PublisherSettings.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "e2e/TutorialsDone.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {
namespace {

// Plays the stage select in a headless engine and checks what the run leaves behind. Start stores
// a save record, runs the game's startup hooks and loads the scene; the tests then drive the game
// with scripts and compare scene objects, save data and the recorded trace with what they expect.
// Start has to come first, because the other helpers look into the loaded scene or the traces and
// files of that run.
constexpr const char* kButtons = "Canvas/StageButtons/";

class SelectSceneTest : public GameRun {
protected:
    // Starts the game at the stage select with the game data's sample levels.
    void Start() {
        std::ofstream(folder.path() / "SaveData") << kTutorialsDone;
        AppOptions options;
        options.headless = true;
        options.scene = "Select";
        GameOptions game;
        game.ads = "fill";
        MakeGameHooks(game).beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow("Select", &errors)) << errors;
    }
    // Runs a play file of tests/e2e, or one part of it, to its end (at most 60 s of game time); returns its
    // error, empty when it passed.
    std::string Play(const std::string& file, const std::string& part = "") { return RunPlay(engine, file, part, 3600); }
    GameObject* Button(int number) { return engine.Find(kButtons + ("StageButton" + std::to_string(number))); }
    float Alpha(int number) { return Button(number)->GetComponent<ImageComponent>()->color.a; }
    std::vector<std::string> Traced(const std::string& kind, const std::string& key) {
        std::vector<std::string> values;
        for (const auto& line : TraceLines(kind)) values.push_back(line[key].dump());
        return values;
    }
    std::string SaveFile() { return ReadFile(folder.path() / "SaveData").value_or(""); }
};

TEST_F(SelectSceneTest, FirstLevelThroughTheLoadingScreenAndBackWithItsBadge) {
    Start();
    ASSERT_EQ(RunScript(engine, "frames 2\n", "first page", 10), "");
    const int levels = GameManager::Instance()->GetGameData().levelCount();
    // Division rounded up, so a partly filled last page counts: with 9 buttons per page, 20 levels
    // would give (20 + 8) / 9 = 3.
    const int pages = (levels + StageSelectLayout::kButtonsPerPage - 1) / StageSelectLayout::kButtonsPerPage;
    EXPECT_EQ(engine.FindByName("Text_Page")->GetComponent<TextComponent>()->text, "1 / " + std::to_string(pages));
    // The three parts run on the same engine, each continuing from the state the previous one
    // left, so their order matters.
    EXPECT_EQ(Play("select_first_level_and_back.play", "to-level"), "");
    EXPECT_EQ(Resources::Get().LoadImage("Work2/Select/stage01"),
              GameManager::Instance()->GetGameData().levelDatas[0]._stageSelectImage);
    EXPECT_EQ(Play("select_first_level_and_back.play", "clear"), "");
    EXPECT_EQ(Play("select_first_level_and_back.play", "back"), "");
    EXPECT_EQ(Button(2)->Find("OK"), nullptr);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f) << "the next level is open now";
    // One clear opens just one more level: button 3 is still drawn at half opacity.
    EXPECT_FLOAT_EQ(Alpha(3), 0.5f);

    std::vector<std::string> scenes = Traced("scene", "name");
    EXPECT_EQ(scenes, (std::vector<std::string>{"\"Select\"", "\"Load\"", "\"Game\"", "\"Select\""}));
}

TEST_F(SelectSceneTest, NextAndRetryGoThroughTheLoadingScreenAndTheMenuLeadsBack) {
    Start();
    EXPECT_EQ(Play("select_next_retry_menu.play"), "");
    EXPECT_EQ(Button(2)->Find("OK"), nullptr) << "the second level was lost, not cleared";
    EXPECT_EQ(LevelManager::LevelNumber(), 1);
    // The save record started at 0, and losing the second level adds nothing to the first level's
    // clear.
    EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), 1);
}

// The web button leaves for the developer's site when the settings give one; without it the button is not
// offered and the two buttons left close up.
class SelectLinksTest : public SelectSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SelectLinksTest, SoundToggleAndLinkButtons) {
    const std::string site = GetParam();
    const ShippedFileRoot settings("config/settings.json", Setting("pages", "developerSiteUrl", site));
    Start();
    EXPECT_EQ(Play("select_sound_and_links.play", site.empty() ? "links" : ""), "");
    const auto* face = engine.Find("Canvas/Header/Button_Sound")->GetComponent<ImageComponent>();
    EXPECT_EQ(face->sprite, Resources::Get().LoadImage("UI/sound_off"));
    EXPECT_NE(SaveFile().find(R"("_isSoundEnabled":false)"), std::string::npos);
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.0f);
    const auto x = [&](const char* button) {
        return engine.Find(std::string("Canvas/Links/") + button)->transform.AnchoredPosition().x;
    };
    EXPECT_EQ(engine.Find("Canvas/Links/Button_Web")->activeSelf(), !site.empty());
    EXPECT_EQ(x("Button_Privacy"), site.empty() ? -75 : -150);
    EXPECT_EQ(x("Button_Terms"), site.empty() ? 75 : 0);
    const std::vector<std::string> opened = site.empty() ? std::vector<std::string>{} : std::vector<std::string>{nlohmann::json(site).dump()};
    EXPECT_EQ(Traced("url", "url"), opened) << "only the web button leaves the game";
}

INSTANTIATE_TEST_SUITE_P(DeveloperSite, SelectLinksTest, ::testing::Values("https://developer.test/", ""),
                         [](const auto& info) { return std::string(*info.param ? "Set" : "Unset"); });

}  // namespace
}  // namespace MirvoEditor
