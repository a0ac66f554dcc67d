// The game's Work 2 levels played headless by their play scripts in tests/e2e/levels: every level of the
// game data is cleared by "<level>.clear.play" and failed by "<level>.fail.play", each from its own start, and
// the whole list is played in order from a fresh save, tutorials included, as a new player would, through the
// cut-scenes before and after the final level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameRunState.hpp"
#include "e2e/GameRun.hpp"
#include "e2e/RunScript.hpp"
#include "level/LevelManager.hpp"
#include "platform/App.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "e2e/TutorialsDone.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = GAME_SOURCE_DIR;
const fs::path kScripts = kSource / "tests/e2e/levels";

// The level names of the game data's list, in play order ("LevelDatas/w2_01_coffee" gives "w2_01_coffee").
std::vector<std::string> GameLevels() {
    std::ifstream file(kSource / "assets/gamedata.json");
    const auto data = nlohmann::json::parse(file);
    std::vector<std::string> names;
    for (const auto& path : data["levelDatas"]) names.push_back(path.get<std::string>().substr(std::string("LevelDatas/").size()));
    return names;
}

// The stage number a level file carries: what the save's progress records when the level is cleared.
int StageNumber(const std::string& level) {
    std::ifstream file(kSource / "assets/levels" / (level + ".json"));
    return nlohmann::json::parse(file).at("_stageNumber").get<int>();
}

constexpr int kFinalStage = 30;  // its clear plays the ending; the next button of the stage before plays the opening

// The first showing of the final level's opening, watched to its end, then on into the level.
constexpr const char* kThroughTheOpening =
    "tap Canvas/UI/Window_GameClear/Button_Next\nwait-scene St30Opening 3\nwait 12.5\nexpect-active SkipButton true\n"
    "tap SkipButton\nwait-scene Load 2\n";
// The first showing of the ending, watched to its closing card; its button leads a player who has not played
// Work 1 to Work 1's opening.
constexpr const char* kThroughTheEnding =
    "expect-scene St30Ending\nwait 25\nexpect-active Card true\nexpect-active SkipButton true\ntap SkipButton\n"
    "wait-scene Opening 3\n";

std::string Script(const std::string& level, const std::string& ending) {
    return ReadFile(kScripts / (level + "." + ending + ".play")).value_or("missing " + level + "." + ending + ".play");
}

class LevelPlay : public GameRun {
protected:
    // The game as a player starts it in `game` with the data folder `data`, at the level with list index `index`.
    static void StartAt(Engine& game, const fs::path& data, int index, const char* save) {
        if (save) std::ofstream(data / "SaveData") << save;
        AppOptions options;
        options.headless = true;
        GameOptions settings;
        settings.ads = "nofill";  // no interstitial covers the result windows
        MakeGameHooks(settings).beforeFirstScene(game, options);
        LevelManager::LevelNumber() = index;
        std::string errors;
        ASSERT_TRUE(game.LoadSceneNow("Game", &errors)) << errors;
    }
    std::string Play(const std::string& text, const std::string& file) { return RunScript(engine, text, file, 60 * 90); }
};

// One test over the whole list (read when the test runs), so a level added to the game data is played at once.
TEST_F(LevelPlay, EveryLevelClearsByItsClearScriptAndFailsByItsFailScript) {
    const std::vector<std::string> levels = GameLevels();
    for (size_t index = 0; index < levels.size(); ++index) {
        for (const char* ending : {"clear", "fail"}) {
            SCOPED_TRACE(levels[index] + "." + ending + ".play");
            GameRunState visit;  // each play is a run of its own
            TempDataFolder data;
            Engine level;
            StartAt(level, data.path(), static_cast<int>(index), kTutorialsDone);
            if (HasFatalFailure()) return;
            EXPECT_EQ(RunScript(level, Script(levels[index], ending), levels[index] + "." + ending + ".play", 60 * 90), "");
            EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(),
                      ending == std::string("clear") ? StageNumber(levels[index]) : 0);
        }
    }
}

// The in-order play once per language of the game, so every bundle's texts and pictures are on the way.
class LevelPlayInOrder : public LevelPlay, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        Device::SetLanguageOverride(GetParam());
    }
};

// A new player: the first two levels show their tutorials, each clear's next button leads to the next level, the
// one before the final level's through the final opening, and the final level's clear plays the ending. A list
// that stops short of the final level just ends after its last level.
TEST_P(LevelPlayInOrder, AllLevelsFromAFreshSave) {
    StartAt(engine, folder.path(), 0, nullptr);
    if (HasFatalFailure()) return;
    const std::vector<std::string> levels = GameLevels();
    // The first visit of level 1 and 2 with their overlays; every overlay closes with a tap.
    const std::string firstVisit[] = {
        "frames 2\nwait 0.6\nexpect-active Tutorial_1 true\ntap 0,0\ntap Button_R\nwait 0.5\nexpect-active Tutorial_2 true\n"
        "tap 0,0\ntap CoffeeMaker\nwait 0.6\ntap Canvas/UI/Window_GetItem/Button_Close\nwait 1.6\n"
        "expect-active Tutorial_3 true\ntap 0,0\ndrag Coffee Boss\nwait 5\nexpect-active Image_GameClear true\n",
        "wait 1\ntap CoatRack\nwait 0.6\ntap Canvas/UI/Window_GetItem/Button_Close\nwait 1.6\nexpect-active Tutorial_4 true\n"
        "tap 0,0\ndrag Coat Player\nwait 0.5\ntap Button_R\nwait 0.5\ntap ExitDoor\nwait 3\nexpect-active Image_GameClear true\n",
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        ASSERT_EQ(Play("wait-scene Game 5\n", "next"), "");
        const std::string script = i < 2 ? firstVisit[i] : Script(levels[i], "clear");
        ASSERT_EQ(Play(script, levels[i] + ".clear.play"), "");
        const int number = StageNumber(levels[i]);
        EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), number);
        if (number == kFinalStage) {
            ASSERT_EQ(Play(kThroughTheEnding, "ending"), "");
            EXPECT_TRUE(GameManager::Instance()->GetSaveData().IsSt30EndingWatch());
            break;
        }
        if (i + 1 < levels.size()) {
            const bool beforeFinal = number == kFinalStage - 1;
            ASSERT_EQ(Play(beforeFinal ? kThroughTheOpening : "tap Canvas/UI/Window_GameClear/Button_Next\nwait-scene Load 3\n",
                           beforeFinal ? "opening" : "next"), "");
            if (beforeFinal) {
                EXPECT_TRUE(GameManager::Instance()->GetSaveData().IsSt30OpeningWatch());
            }
        }
    }
    EXPECT_TRUE(GameManager::Instance()->GetSaveData().IsTutorialWatch());
    EXPECT_TRUE(GameManager::Instance()->GetSaveData().IsTutorial2Watch());
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelPlayInOrder, ::testing::Values("ja", "en", "zh-Hans", "zh-Hant", "ko"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace MirvoEditor
