// The Work 2 level scene "Game" played headless through taps and drags at screen points, as a player
// would, with the small fixture levels under tests/e2e/fixtures (a resource root laid out like assets/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/GameRun.hpp"
#include "level/LevelManager.hpp"
#include "level/PlayerObject.hpp"
#include "platform/App.hpp"
#include "platform/Audio.hpp"
#include "platform/Device.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "e2e/RunScript.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/PlayScript.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/AttributionService.hpp"
#include "publisher/CountingService.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/NorvikUniversalFunc.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelSDKAdapter.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "widgets/RewardButtonAnimation.hpp"
#include "shell/TempDataFolder.hpp"
#include "e2e/TutorialsDone.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

// Plays whole levels of the running game and checks what a player would see. Start writes a save,
// runs the program's own start-up hooks and loads the scene "Game"; Play then drives that engine
// with a script, and the tests read the scene tree, the save data, the recorded trace and the
// audio state. Parts of one play file share the engine, so each part goes on from where the last
// one stopped and their order matters. The language test builds its own engines, and the last test
// runs the built program as a separate process and judges it by its output files.
const fs::path kFixtures = fs::path(GAME_SOURCE_DIR) / "tests/e2e/fixtures";

// Tests compare Picture with Art as pointers, so they pass because the same resource path gives
// the same Image, not because the pixels match. Save reads the running game's data in memory,
// while SaveFile reads what has reached the disk and gives an empty string when there is no file.
class GameSceneTest : public GameRun {
protected:
    // Starts the level scene with one sample level as the game's only level, as `--level-file` does.
    void Start(const std::string& level, bool tutorialsDone = true, const std::string& ads = "fill") {
        // The save must be on disk before the hooks and the scene run. The stream is a temporary,
        // so it is flushed and closed at the end of this statement. With tutorialsDone false no
        // file is written, and the level starts with its tutorials.
        if (tutorialsDone) std::ofstream(folder.path() / "SaveData") << kTutorialsDone;
        AppOptions options;
        options.headless = true;
        GameOptions game;
        game.ads = ads;
        game.levelFile = kFixtures / "levels" / (level + ".json");
        MakeGameHooks(game).beforeFirstScene(engine, options);
        Resources::Get().AddRootFront(kFixtures);  // the chain's later parts are found as "LevelDatas/…"
        std::string errors;
        // ASSERT_TRUE returns from the function it stands in, which is why Start has to be void; a
        // failed load puts the engine's own error text in the report.
        ASSERT_TRUE(engine.LoadSceneNow("Game", &errors)) << errors;
    }
    // Runs a play file of tests/e2e, or one part of it, to its end (at most 60 s of game time); returns its
    // error, empty when it passed.
    std::string Play(const std::string& file, const std::string& part = "") { return RunPlay(engine, file, part, 3600); }
    // Gives nullptr when nothing has that path. Inactive objects are found too, which lets tests
    // check that a used item or a closed window is off.
    GameObject* Find(const std::string& path) { return engine.Find(path); }
    // The path must name an existing object with an ImageComponent, since neither step is checked
    // for null.
    const Image* Picture(const std::string& path) { return Find(path)->GetComponent<ImageComponent>()->sprite; }
    const Image* Art(const std::string& path) { return Resources::Get().LoadImage(path); }
    SaveData& Save() { return GameManager::Instance()->GetSaveData(); }
    std::string SaveFile() { return ReadFile(folder.path() / "SaveData").value_or(""); }
};

// Starts without a save, so the tutorial runs. The first part ends with the coffee in the item
// bar, and the second part uses it on the level, so it can't be played alone.
TEST_F(GameSceneTest, FirstLevelTeachesScrollingGettingAndUsingAnItem) {
    Start("w2_coffee", false);
    EXPECT_EQ(Play("level_first_tutorial.play", "tutorial"), "");
    EXPECT_EQ(Find("Canvas/Stage")->transform.localPosition.x, -360);
    EXPECT_EQ(Picture("Canvas/UI/Window_GetItem/Image_Item"), Art("Work2/Item/coffee"));
    GameObject* coffee = Find("Canvas/UI/ItemBar/Coffee");
    // Stops the test here if the item is missing, as the lines below and the second part's checks
    // go through this pointer.
    ASSERT_NE(coffee, nullptr);
    EXPECT_TRUE(coffee->activeSelf());
    EXPECT_EQ(coffee->transform.localPosition.x, -272) << "the first slot";
    EXPECT_TRUE(Save().IsTutorialWatch());

    EXPECT_EQ(Play("level_first_tutorial.play", "coffee"), "");
    EXPECT_FALSE(coffee->activeSelf()) << "a disposable item is used up";
    EXPECT_EQ(Picture("Canvas/UI/Window_GameClearLast/Image_GameClear"), Art("Work2/Result/clear_coffee"));
    EXPECT_EQ(Save().Progress(), 1);
    EXPECT_NE(SaveFile().find(R"("_isTutorialWatch":true)"), std::string::npos) << "the clear saved the tutorial too";
    EXPECT_NE(SaveFile().find(R"("_progress":1)"), std::string::npos);
    EXPECT_TRUE(Traced("stage_start"));
    EXPECT_TRUE(Traced("stage_success")) << "the clear is reported";
}

// A tap or drag on what a tutorial's pointer shows dismisses the overlay and acts at once.
TEST_F(GameSceneTest, TutorialTapsActOnWhatThePointerShows) {
    // The tutorials must be on here, so no finished save is written.
    Start("w2_coffee", false);
    EXPECT_EQ(Play("level_tutorial_taps_act.play", "scroll"), "");
    EXPECT_EQ(Find("Canvas/Stage")->transform.localPosition.x, -360) << "the first tap scrolled";
    EXPECT_EQ(Play("level_tutorial_taps_act.play", "item"), "");
    EXPECT_TRUE(Save().IsTutorialWatch());
}

TEST_F(GameSceneTest, TappingTheBossWithoutCoffeeFails) {
    Start("w2_coffee");
    EXPECT_EQ(Play("level_boss_without_coffee.play"), "");
    EXPECT_EQ(Picture("Canvas/UI/Window_GameOver/Image_GameOver"), Art("Work2/Result/fail_coffee"));
    // The save Start writes has progress 0, so a clear would show up as a change.
    EXPECT_EQ(Save().Progress(), 0) << "a fail keeps the progress";
}

TEST_F(GameSceneTest, CoatDroppedOnTheWorkerDisguisesHimForTheDoor) {
    Start("w2_disguise");
    EXPECT_EQ(Play("level_coat_disguise.play", "coat"), "");
    auto* player = Find("Canvas/UI/Player")->GetComponent<PlayerObject>();
    // State 1 is what the dropped coat leaves the player in; the door part then clears the level,
    // while the same door without the coat fails in the next test.
    EXPECT_EQ(player->State(), 1);
    EXPECT_FALSE(Find("Canvas/UI/ItemBar/Coat")->activeSelf());
    EXPECT_TRUE(Traced(R"("clip":"Sound/clothe")"));
    EXPECT_EQ(Play("level_coat_disguise.play", "door"), "");
    EXPECT_EQ(Picture("Canvas/UI/Window_GameClear/Image_GameClear"), Art("Work2/Result/clear_disguise"));
    // Progress becomes the number of the cleared level, not a count of clears: this one clear
    // takes it from 0 to 2, and the lunch level takes it from 0 to 3.
    EXPECT_EQ(Save().Progress(), 2);
}

TEST_F(GameSceneTest, WalkingOutUndisguisedIsCaught) {
    Start("w2_disguise");
    EXPECT_EQ(Play("level_out_undisguised.play"), "");
    EXPECT_EQ(Picture("Canvas/UI/Window_GameOver/Image_GameOver"), Art("Work2/Result/fail_disguise"));
}

TEST_F(GameSceneTest, LunchBreakLeadsToTheRoofAndAwayByBalloon) {
    Start("w2_lunch");
    EXPECT_EQ(Play("level_lunch_roof_balloon.play", "sign"), "");
    EXPECT_EQ(Picture("Canvas/UI/Window_GetCombineItem/Image_Item"), Art("Work2/Item/sign"));
    // Combining uses up both parts: the sign appears in the bar while the tape and the paper go.
    EXPECT_TRUE(Find("Canvas/UI/ItemBar/Sign")->activeSelf());
    EXPECT_FALSE(Find("Canvas/UI/ItemBar/Tape")->activeSelf());
    EXPECT_FALSE(Find("Canvas/UI/ItemBar/Paper")->activeSelf());
    EXPECT_EQ(Play("level_lunch_roof_balloon.play", "roof"), "");
    // The second part is loaded by its resource path, which is found because Start put the fixture
    // folder in front of the other resource roots.
    EXPECT_EQ(LevelManager::connectLevelNumber(), 2) << "the roof is the chain's second part";
    EXPECT_EQ(Play("level_lunch_roof_balloon.play", "balloon"), "");
    EXPECT_EQ(Picture("Canvas/UI/Window_GameClear/Image_GameClear"), Art("Work2/Result/clear_roof"));
    EXPECT_EQ(Save().Progress(), 3);
}

TEST_F(GameSceneTest, LunchBossStillThereMeansCaughtAtTheDoor) {
    Start("w2_lunch");
    EXPECT_EQ(Play("level_lunch_caught.play"), "");
    EXPECT_EQ(Picture("Canvas/UI/Window_GameOver/Image_GameOver"), Art("Work2/Result/fail_lunch"));
}

TEST_F(GameSceneTest, HintsAreBoughtWithRewardedVideos) {
    Start("w2_coffee");
    EXPECT_EQ(Play("level_hint_videos.play", "first"), "");
    EXPECT_EQ(Find("Canvas/UI/Panel_Hint/HintBox/Text_Hint")->GetComponent<TextComponent>()->text,
              "The boss looks tired. Something warm might help him relax…");
    EXPECT_EQ(GameManager::Instance()->tipNum, 1);
    EXPECT_EQ(Play("level_hint_videos.play", "second"), "");
    EXPECT_TRUE(Traced(R"("format":"rewarded")"));
}

TEST_F(GameSceneTest, AHintOverTheFailWindowShowsAlone) {
    Start("w2_coffee");
    ASSERT_EQ(Play("level_hint_over_fail.play", "open"), "");
    // Covered and active are separate: under the hint the window is hidden from view but stays
    // open, so closing the hint brings it back without opening it again.
    EXPECT_TRUE(Find("Canvas/UI/Window_GameOver")->covered()) << "the fail window waits behind the hint";
    ASSERT_EQ(Play("level_hint_over_fail.play", "close"), "");
    EXPECT_FALSE(Find("Canvas/UI/Window_GameOver")->covered());
    EXPECT_TRUE(Find("Canvas/UI/Window_GameOver")->activeSelf());
}

// A tap whose list only plays a sound, and a drop nobody takes, answer with the "?" at the pointer; the
// refused item wiggles back. A tap that does something shows none.
TEST_F(GameSceneTest, TapsAndDropsThatChangeNothingAnswerWithAQuestionMark) {
    Start("w2_coffee");
    // Looks the object up anew at each call, because the mark comes and goes and a kept pointer
    // could outlive it.
    auto question = [this] { return engine.FindByName("TapQuestion") != nullptr; };
    ASSERT_EQ(Play("level_unanswered_taps.play", "sound_only"), "");
    EXPECT_TRUE(question());
    ASSERT_EQ(Play("level_unanswered_taps.play", "answered"), "");
    EXPECT_FALSE(question());
    ASSERT_EQ(Play("level_unanswered_taps.play", "refused"), "");
    EXPECT_TRUE(question());
    EXPECT_NE(Find("Canvas/UI/ItemBar/Coffee")->transform.localRotationZ, 0) << "the coffee wiggles back";
    // 60 frames of 1/60 s make one second of game time, enough for both the fade and the wiggle to
    // end; the rotation must then be exactly 0, not just near it.
    for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
    EXPECT_FALSE(question()) << "the \"?\" fades away";
    EXPECT_EQ(Find("Canvas/UI/ItemBar/Coffee")->transform.localRotationZ, 0);
}

// The back key presses the top window's close button, else the menu button, which leaves the level; over a
// window without a close button it does nothing.
TEST_F(GameSceneTest, TheBackKeyClosesTheTopWindowThenLeavesTheLevel) {
    // The checks are steps of the play file itself, so an empty error from Play is the whole
    // result.
    Start("w2_coffee");
    EXPECT_EQ(Play("level_back_key.play"), "");
}

// Left through its menu while a flow runs, the level ends with its flow lock given back: the trace's last
// flow line says unlocked, and the next level starts free.
TEST_F(GameSceneTest, LeavingWhileAFlowRunsGivesTheFlowLockBack) {
    Start("w2_lunch");
    // The menu is tapped 0.2 s after the exit door, while the door's flow still runs. Waiting for
    // the scene "Select" makes sure the level is really gone before the trace is read.
    ASSERT_EQ(RunScript(engine, "wait 1.2\ntap Button_R\nwait 0.5\ntap ExitDoor\nwait 0.2\ntap Button_Menu\nwait-scene Select\n",
                        "leave.play", 3600),
              "");
    const auto flows = TraceLines("flow");
    // Guards the index below: size() is unsigned, so with a single line size() - 2 would wrap
    // round to a huge number.
    ASSERT_GE(flows.size(), 2u);
    EXPECT_TRUE(flows[flows.size() - 2]["locked"].get<bool>()) << "the flow ran when the level was left";
    EXPECT_FALSE(flows.back()["locked"].get<bool>());
}

TEST_F(GameSceneTest, TheBackKeyLeavesAResultWindowWithoutACloseButtonAlone) {
    Start("w2_coffee");
    EXPECT_EQ(Play("level_back_key_fail_window.play"), "");
}

TEST_F(GameSceneTest, WithoutAVideoTheErrorPanelExplains) {
    // With "nofill" no ad is there to show, so the tap on a video button leads to the error panel.
    Start("w2_coffee", true, "nofill");
    EXPECT_EQ(Play("level_no_video.play"), "");
    EXPECT_FALSE(Audio::Get().paused()) << "the music resumes after a failed video";
}

TEST_F(GameSceneTest, AVideoClosedBeforeItsEndGetsTheSameExplanation) {
    Start("w2_coffee");
    EXPECT_EQ(Play("level_video_closed_early.play"), "");
}

// Each reward button of the level screen, with the ad fill that lets a play reach it.
struct PulseCase {
    // Becomes the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    const char* ads;
    const char* play;  // part "shown" puts the button on screen for 5.5 s, part "tapped" taps it
    const char* button;
};

// GameSceneTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RewardButtonPulseTest : public GameSceneTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(RewardButtonPulseTest, StopsPulsingForGoodAtItsFirstTap) {
    const PulseCase& c = GetParam();
    Start("w2_coffee", true, c.ads);
    ASSERT_EQ(Play(c.play, "shown"), "");
    GameObject* button = Find(c.button);
    auto* pulse = button->GetComponent<RewardButtonAnimation>();
    // Without this check a button that never began to pulse would pass the scale check below. The
    // button has been shown for 5.5 s and pulses from 5 s on, which leaves half a second to spare.
    ASSERT_TRUE(pulse->isAnimate) << "pulsing 5 s after it is shown";
    ASSERT_EQ(Play(c.play, "tapped"), "");
    // The tap can come at any point of a pulse, so the scale must be set back to 1 and not left
    // where it was. The component being disabled is what keeps the pulse from starting again.
    EXPECT_EQ(button->transform.localScale, Vec3(1, 1, 1));
    EXPECT_FALSE(pulse->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    LevelScreen, RewardButtonPulseTest,
    ::testing::Values(PulseCase{"FailWindowAnswer", "nofill", "level_pulse_fail_window_answer.play",
                                "Canvas/UI/Window_GameOver/Button_Answer"},
                      PulseCase{"HintPanelAnswer", "fill", "level_pulse_hint_panel_answer.play",
                                "Canvas/UI/Panel_Hint/AnswerBox/AnswerCover/Button_WatchAnswer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneTest, AVideoThatEndsAfterItsButtonsSceneIsGoneStillResumesTheMusic) {
    Start("w2_coffee");
    ASSERT_EQ(Play("level_video_outlives_scene.play", "answer"), "");
    // The music has to be paused by the video first, or the last check would prove nothing.
    ASSERT_TRUE(Audio::Get().paused());
    // Replaces the scene, and with it the button that asked for the video, while the engine and
    // the audio live on. The video's end must therefore resume the music without help from the old
    // scene.
    ASSERT_TRUE(engine.LoadSceneNow("Game"));  // a retry while the video plays
    EXPECT_EQ(Play("level_video_outlives_scene.play", "after"), "");
    EXPECT_FALSE(Audio::Get().paused());
}

// The canvas box an object covers.
struct Box {
    Vec2 min, max;
    // Boxes overlap only when they do so on both axes. The comparisons are strict, so touching
    // edges don't count: a box from y 0 to 10 and one from 10 to 20 give 10 < 10, which is false.
    bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};
// Moves two opposite corners of the rectangle into canvas space and sorts them on each axis, since
// a negative scale can swap them: corners at x 5 and -5 still give min -5 and max 5. Two corners
// are enough for moves, scales and mirroring, but not for a slanted object.
Box CanvasBox(const GameObject& object) {
    const RectTransform& t = object.transform;
    const Affine2 world = t.WorldMatrix();
    const Vec2 a = world.Apply(t.RectMin()), b = world.Apply(t.RectMax());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

TEST_F(GameSceneTest, TutorialBoxesAndTheSignalBannerLeaveTheTopBarClear) {
    Start("w2_coffee");
    engine.Frame(1 / 60.f);
    // Five covers against two buttons make ten pairs. The tutorial boxes are measured even though
    // the save marks the tutorials as done, as Find doesn't need them to be showing.
    for (const char* cover : {"Canvas/UI/Tutorial_1/Box", "Canvas/UI/Tutorial_2/Box", "Canvas/UI/Tutorial_3/Box",
                              "Canvas/UI/Tutorial_4/Box", "NetworkWatcher/WeakSignal"}) {
        for (const char* button : {"Canvas/UI/TopBar/Button_Menu", "Canvas/UI/TopBar/Button_Hint"}) {
            SCOPED_TRACE(std::string(cover) + " over " + button);
            ASSERT_NE(Find(cover), nullptr);
            EXPECT_FALSE(CanvasBox(*Find(cover)).Overlaps(CanvasBox(*Find(button))));
        }
    }
}

// Doesn't use Start, which is tied to the fixture's one engine: each language needs a fresh scene
// that fills its texts from the start.
TEST_F(GameSceneTest, EveryLanguageFillsTheLevelScreen) {
    struct Case {
        const char* lang;
        const char* levelText;
        const char* nextPicture;
    };
    const Case cases[] = {{"ja", "ステージ2", "Localize/nextStageBtn_jp"}, {"en", "Stage 2", "Localize/nextStageBtn_en"},
                          {"zh-Hans", "关卡2", "Localize/nextStageBtn_cn"}, {"zh-Hant", "關卡2", "Localize/nextStageBtn_tw"},
                          {"ko", "스테이지2", "Localize/nextStageBtn_ko"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Engine local;
        // Set before the hooks and the scene load, so that everything filled in while loading is
        // in this language. The last one set doesn't leak into other tests, because SetUp chooses
        // English again.
        Device::SetLanguageOverride(c.lang);
        AppOptions options;
        options.headless = true;
        GameOptions game;
        game.levelFile = kFixtures / "levels/w2_disguise.json";
        MakeGameHooks(game).beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow("Game"));
        local.Frame(1 / 60.f);
        EXPECT_EQ(local.Find("Canvas/UI/TopBar/Text_Level")->GetComponent<TextComponent>()->text, c.levelText);
        EXPECT_EQ(local.Find("Canvas/UI/Window_GameClear/Button_Next")->GetComponent<ImageComponent>()->sprite,
                  Art(c.nextPicture));
    }
}

// The real program, headless, from a play script to a trace file.
TEST(GameLevelProgramTest, HeadlessPlayOfALevelFileWritesTheTrace) {
    const fs::path dir = fs::temp_directory_path() / "game-e2e-level";
    // Clears what an earlier run left, so that an old trace or picture can't make the checks pass.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "SaveData") << kTutorialsDone;
    // Adds a screenshot as the script's last command; the picture's existence at the end shows
    // that the script was played right through.
    std::ofstream(dir / "s.play") << PlayText("level_out_undisguised.play") << "screenshot " << (dir / "fail.png").string()
                                  << "\n";
    const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --lang ja --data-dir " +
                                (dir / "data").string() + " --level-file " + GAME_SOURCE_DIR +
                                "/tests/e2e/fixtures/levels/w2_disguise.json --play " + (dir / "s.play").string() + " --trace " +
                                (dir / "t.jsonl").string() + " 2>" + (dir / "err.txt").string();
    // The program has ended when system returns, so its files are complete when read below. On
    // failure the message gives the full command, ready to be run by hand.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream trace(dir / "t.jsonl");
    std::stringstream text;
    text << trace.rdbuf();
    // These are plain text searches, so they depend on the order of the keys and on there being no
    // spaces in the trace's JSON lines.
    EXPECT_NE(text.str().find(R"("kind":"scene","name":"Game")"), std::string::npos);
    EXPECT_NE(text.str().find(R"("kind":"input","what":"tap")"), std::string::npos);
    EXPECT_NE(text.str().find(R"("clip":"Sound/bossAwake")"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "fail.png"));
}

}  // namespace
}  // namespace MirvoEditor
