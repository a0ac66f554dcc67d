// The Work 2 stage select: layout formulas, pages, clear badges and locks, page turns, level taps, the
// sound toggle and the link buttons, on a screen built in code over game data made for each test.
#include "shell/StageSelectManager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>
#include <sstream>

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
#include "platform/PointerInput.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/PublisherSettings.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "shell/SceneManager.hpp"
#include "shell/StageSelectButton.hpp"
#include "FrameStep.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {
namespace {

// ---- layout ----

struct LayoutCase {
    // The layout under test travels with the case, so one test body covers the default constants
    // and a scene's own.
    StageSelectLayout layout;
    // Counts from 0 across all pages, six to a page.
    int number;
    float x, y;
};
// Includes the page width to tell cases of the two layouts apart in the test output.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "button " << c.number << " of a " << c.layout.xCanvasOffset << " page";
}

class StageSelectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StageSelectLayoutTest, PlacesButtonsInPagesOfTwoColumnsByThreeRows) {
    const LayoutCase& c = GetParam();
    EXPECT_FLOAT_EQ(c.layout.GetButtonXPosition(c.number), c.x);
    EXPECT_FLOAT_EQ(c.layout.GetButtonYPosition(c.number), c.y);
    // The combined position must agree with the two single coordinates and stay at depth 0.
    EXPECT_EQ(c.layout.GetButtonPosition(c.number), Vec3(c.x, c.y, 0));
}

constexpr StageSelectLayout kDefault{};
// Columns at -100 and 100, pages 600 wide, rows 200 apart around 0. These values differ from the
// default, so a formula with a fixed number in it fails.
constexpr StageSelectLayout kNarrow{100, 600, 200, 0};

// The page is number / 6, the row (number % 6) / 2 and the column number % 2. For 13 in the
// default layout: page 2 counted from 0, row 0, right column, so x = 2 * 720 + 140 = 1580 and y =
// 249. For 10 in the narrow one: page 1, row 2, left column, so x = 600 - 100 = 500 and y = -200.
INSTANTIATE_TEST_SUITE_P(Numbers, StageSelectLayoutTest, ::testing::Values(
    LayoutCase{kDefault, 0, -140, 249}, LayoutCase{kDefault, 1, 140, 249},
    LayoutCase{kDefault, 2, -140, 17}, LayoutCase{kDefault, 3, 140, 17},
    LayoutCase{kDefault, 4, -140, -215}, LayoutCase{kDefault, 5, 140, -215},
    LayoutCase{kDefault, 6, 580, 249},     // the second page starts one page width to the right
    LayoutCase{kDefault, 11, 860, -215},
    LayoutCase{kDefault, 13, 1580, 249},
    LayoutCase{kDefault, 29, 3020, -215},  // the thirtieth level: page 5, bottom right
    LayoutCase{kNarrow, 7, 700, 200},      // a scene's own constants
    LayoutCase{kNarrow, 10, 500, -200}), PrintedCaseName());

// ---- the screen ----

std::string SaveFileText(int progress, bool sound) {
    // The key names are written out instead of taken from SaveData, so renaming one there shows up
    // here. DataManager treats a missing key as damage, so a key added to the record has to be
    // added here as well.
    return std::string(R"({"_isFirstTime":true,"_isOpeningWatch":true,"_isTutorialWatch":true,)") +
           R"("_isTutorial2Watch":true,"_isSt15EndingWatch":false,"_isSt30OpeningWatch":false,)"
           R"("_isSt30EndingWatch":false,"_isSoundEnabled":)" +
           (sound ? "true" : "false") + R"(,"_progress":)" + std::to_string(progress) + "}";
}

// Holds a stage select made in code. Open prepares the game data and the save file, starts the
// GameManager, wires the manager's fields to fresh objects and runs the frame that builds the
// buttons. Level taps go through the engine's pointer input, while arrows, sound and links are
// called on the manager directly, since their objects here are bare.
class StageSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Time::Reset();
        Log::SetQuiet(true);
        Audio::Get().Close();
        Device::ResetForTests();
        // No level played yet. Tests of ignored taps rely on this value staying -1.
        LevelManager::LevelNumber() = -1;
        // A known starting value: a tap that goes through the loading screen replaces Title with
        // Game, one that does not leaves it.
        LoadSetting::SetLoadSetting(SceneID::Title, 0);
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        LevelManager::LevelNumber() = -1;
        Audio::Get().Close();
        Log::SetQuiet(false);
    }

    // Opens the stage select over `count` levels, `progress` of them cleared, after playing `lastLevel`.
    void Open(int count, int progress, int lastLevel = -1, bool sound = true,
              const std::string& thumbnail = "Work2/Select/stage_coffee") {
        // Level list and save file must both exist before the GameManager starts, because it takes
        // the levels and the progress from them.
        levels = std::make_unique<LevelListRoot>(count, thumbnail);
        std::ofstream(folder.path() / "SaveData") << SaveFileText(progress, sound);
        GameManager::Create(engine);
        engine.Frame(kFrame);
        // Makes sure the game data is the list made for this test and not the built-in one.
        ASSERT_EQ(GameManager::Instance()->GetGameData().levelCount(), count);

        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->transform.SetSize(kCanvasSize);
        GameObject* controller = engine.CreateObject("Controller", canvas);
        manager = controller->AddComponent<StageSelectManager>();
        manager->stageButtons = engine.CreateObject("StageButtons", canvas);
        manager->LeftButton = engine.CreateObject("Left", canvas);
        manager->RightButton = engine.CreateObject("Right", canvas);
        manager->pageText = engine.CreateObject("Page", canvas)->AddComponent<TextComponent>();
        manager->soundButton = engine.CreateObject("Sound", canvas);
        soundFace = manager->soundButton->AddComponent<ImageComponent>();
        manager->on = Resources::Get().LoadImage("UI/sound_on");
        manager->off = Resources::Get().LoadImage("UI/sound_off");
        // Set just before the frame in which the manager starts, since the opening page is chosen
        // from it.
        LevelManager::LevelNumber() = lastLevel;
        engine.Frame(kFrame);
    }
    // Runs whole frames until at least `seconds` have passed, so the real span can be up to one
    // frame longer.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
    }

    // Object names count from 1: index 0 is "StageButton1". Gives null when there is no such
    // button.
    GameObject* Button(int index) { return engine.Find("Canvas/StageButtons/StageButton" + std::to_string(index + 1)); }
    // A player's tap at the middle of a level's button.
    void Tap(int index) {
        // Press and release at the same point with no frame between them. The tap has to find its
        // target on the screen, so the button's page must be in view for it to count.
        const Vec2 point = Button(index)->transform.WorldCenter();
        engine.input().Press(point);
        engine.input().Release(point);
    }
    // Pages turn by moving the parent of all buttons: 0 for page 1, then 720 further left for each
    // page.
    float PageX() const { return manager->stageButtons->transform.localPosition.x; }
    const std::string& PageText() const { return manager->pageText->text; }

    // The scene a tap asked for: loaded at the end of the frame, or refused by name when the build lacks it.
    std::string RequestedScene() {
        // A pending load needs one more frame before the active scene changes, so calling this
        // advances the game. Check anything that must be seen before the change first.
        if (engine.sceneLoadPending()) {
            engine.Frame(kFrame);
            return engine.activeSceneName();
        }
        const std::string marker = "scene \"";
        for (const auto& line : TraceLines("log")) {
            const std::string said = line["text"];
            // Takes the text between the quotes: a line with scene "Load" in it gives Load. These
            // lines are already parsed, so the quotes carry no backslash.
            if (const size_t at = said.find(marker); at != std::string::npos) {
                const size_t from = at + marker.size();
                return said.substr(from, said.find('"', from) - from);
            }
        }
        return {};
    }
    // Reads the file anew on each call, so it shows what is on disk and not the record in memory.
    std::string SaveFile() const {
        std::ifstream in(folder.path() / "SaveData");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDataFolder folder;
    // Destroyed after the engine, because members go in reverse order; the level data stays as
    // long as the buttons that show it.
    std::unique_ptr<LevelListRoot> levels;
    Engine engine;
    StageSelectManager* manager = nullptr;
    ImageComponent* soundFace = nullptr;
};

TEST_F(StageSelectTest, BuildsOneButtonPerLevelAtItsLayoutPlace) {
    Open(30, 0);
    // Sprites are compared by address, which works because loading the same path again gives the
    // same image.
    const Image* thumbnail = Resources::Get().LoadImage("Work2/Select/stage_coffee");
    for (int index = 0; index < 30; ++index) {
        GameObject* button = Button(index);
        ASSERT_NE(button, nullptr) << "StageButton" << index + 1;
        EXPECT_EQ(button->parent(), manager->stageButtons);
        EXPECT_EQ(button->transform.localPosition, manager->layout.GetButtonPosition(index)) << index;
        auto* image = button->GetComponent<ImageComponent>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, thumbnail);
        EXPECT_EQ(button->transform.Size(), thumbnail->nativeSize()) << "the thumbnail's native size";
        EXPECT_EQ(button->GetComponent<StageSelectButton>()->index(), index);
    }
    // Indexes end at 29, so a thirty-first button would be one too many.
    EXPECT_EQ(Button(30), nullptr);
}

struct PageCase {
    int count;
    int lastLevel;  // LevelManager::LevelNumber() on arrival
    // Counts from 1, as the player sees it.
    int page;
    const char* text;
    // Whether the arrow to the page before and the one to the page after are shown.
    bool left, right;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.count << " levels after index " << c.lastLevel; }

class StageSelectPageTest : public StageSelectTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StageSelectPageTest, OpensThePageOfTheLevelLastPlayed) {
    const PageCase& c = GetParam();
    Open(c.count, 0, c.lastLevel);
    EXPECT_EQ(manager->currentPage, c.page);
    EXPECT_EQ(PageText(), c.text);
    // The buttons' parent has to be in place after the first frame, without an animated turn: page
    // 3 means -1440 at once.
    EXPECT_FLOAT_EQ(PageX(), -720.0f * static_cast<float>(c.page - 1)) << "the page in view";
    EXPECT_EQ(manager->LeftButton->activeSelf(), c.left);
    EXPECT_EQ(manager->RightButton->activeSelf(), c.right);
}

// The page is lastLevel / 6 + 1, held between 1 and the page count, which is the level count over
// 6 rounded up. Index 13 gives 13 / 6 + 1 = 3. Seven levels need two pages. Index 30 would give
// page 6 and is held at 5, and -1 opens page 1.
INSTANTIATE_TEST_SUITE_P(Arrivals, StageSelectPageTest, ::testing::Values(
    PageCase{30, -1, 1, "1 / 5", false, true},  // first visit of the run
    PageCase{30, 0, 1, "1 / 5", false, true},
    PageCase{30, 13, 3, "3 / 5", true, true},   // back from level index 13: shifted left by 1440
    PageCase{30, 29, 5, "5 / 5", true, false},
    PageCase{7, 6, 2, "2 / 2", true, false},     // a partly filled last page still counts
    PageCase{6, 5, 1, "1 / 1", false, false},
    PageCase{3, 2, 1, "1 / 1", false, false},
    PageCase{30, 30, 5, "5 / 5", true, false}),  // a level number past the list stays on the last page
    PrintedCaseName());

struct BadgeCase {
    int count;
    // The number of cleared levels, which is also the index of the next one to play.
    int progress;
};
void PrintTo(const BadgeCase& c, std::ostream* os) { *os << c.progress << " of " << c.count << " cleared"; }

class StageSelectBadgeTest : public StageSelectTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(StageSelectBadgeTest, ClearedLevelsCarryTheBadgeAndLevelsPastTheNextAreFaded) {
    const BadgeCase& c = GetParam();
    Open(c.count, c.progress);
    const Image* clear = Resources::Get().LoadImage("clearImage");
    for (int index = 0; index < c.count; ++index) {
        SCOPED_TRACE("level index " + std::to_string(index));
        GameObject* badge = Button(index)->Find("OK");
        const bool cleared = index < c.progress;
        // Checked both ways: a missing badge fails, and so does one on a level not yet cleared.
        ASSERT_EQ(badge != nullptr, cleared);
        const float alpha = Button(index)->GetComponent<ImageComponent>()->color.a;
        // The next level has index == progress and keeps full colour. With 2 of 8 cleared, 0 and 1
        // carry the badge, 2 is plain and 3 to 7 are half transparent.
        EXPECT_FLOAT_EQ(alpha, index > c.progress ? 0.5f : 1.0f);
        if (!badge) continue;
        auto* image = badge->GetComponent<ImageComponent>();
        EXPECT_EQ(image->sprite, clear);
        EXPECT_FALSE(image->raycastTarget) << "taps on the badge reach the button";
        EXPECT_EQ(badge->transform.AnchoredPosition(), Vec2(80, -58));
        EXPECT_EQ(badge->transform.Size(), clear->nativeSize());
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, StageSelectBadgeTest, ::testing::Values(
    BadgeCase{30, 0},    // fresh player: only the first level is playable, no badge anywhere
    BadgeCase{30, 30},   // everything cleared: every button has the badge
    BadgeCase{8, 2}), PrintedCaseName());

TEST_F(StageSelectTest, LockedLevelsIgnoreTapsAndTheNextLevelPlaysThroughTheLoadingScreen) {
    Open(8, 2);
    // With two levels cleared, index 2 is the next to play and 3 the first locked one.
    Tap(3);
    Tap(7);
    EXPECT_EQ(LevelManager::LevelNumber(), -1) << "locked levels stay locked";
    EXPECT_FALSE(engine.sceneLoadPending());

    // The tap sets three things: the level number, the scene after loading and the load time. They
    // are checked before RequestedScene, which may run a frame.
    Tap(2);
    EXPECT_EQ(LevelManager::LevelNumber(), 2);
    EXPECT_EQ(LoadSetting::NextSceneID(), SceneID::Game);
    EXPECT_FLOAT_EQ(LoadSetting::LoadTime(), 1.0f);
    EXPECT_EQ(RequestedScene(), "Load");
}

TEST_F(StageSelectTest, AClearedLevelCanBePlayedAgain) {
    Open(8, 2);
    // Index 0 is below the progress of 2 and carries the badge, which must not swallow the tap.
    Tap(0);
    EXPECT_EQ(LevelManager::LevelNumber(), 0);
    EXPECT_EQ(LoadSetting::NextSceneID(), SceneID::Game);
}

TEST_F(StageSelectTest, TheThirtiethLevelPlaysItsOpeningFirst) {
    // Arriving from index 29 opens page 5, so the last button is in view and can be tapped.
    Open(30, 30, 29);
    Tap(29);
    EXPECT_EQ(LevelManager::LevelNumber(), 29);
    EXPECT_EQ(LoadSetting::NextSceneID(), SceneID::Title) << "not through the loading screen";
    EXPECT_EQ(RequestedScene(), "St30Opening");
}

TEST_F(StageSelectTest, DoubleRightTapTurnsOnePage) {
    Open(30, 0);
    manager->TapRightButton();
    // Comes while the first turn is still running and must be dropped, or the counter would show
    // page 3.
    manager->TapRightButton();
    EXPECT_EQ(manager->currentPage, 2);
    EXPECT_EQ(PageText(), "2 / 5") << "the counter changes at once";
    EXPECT_TRUE(manager->LeftButton->activeSelf());
    EXPECT_TRUE(manager->isAnimating);
    // Part of the way through the turn the page must lie strictly between its two resting places,
    // so it slides instead of jumping.
    Run(0.5f);
    EXPECT_LT(PageX(), 0.0f);
    EXPECT_GT(PageX(), -720.0f);
    // Together 1.05 seconds, a little more than the turn takes, so the page rests exactly on its
    // place.
    Run(0.55f);
    EXPECT_FLOAT_EQ(PageX(), -720.0f);
    EXPECT_FALSE(manager->isAnimating);

    // Once the turn is over the next tap turns again, up to the last page.
    for (int page = 3; page <= 5; ++page) {
        manager->TapRightButton();
        Run(1.05f);
        EXPECT_EQ(manager->currentPage, page);
    }
    // Four turns from the first page: 4 * 720 = 2880.
    EXPECT_FLOAT_EQ(PageX(), -2880.0f);
    EXPECT_FALSE(manager->RightButton->activeSelf());
}

TEST_F(StageSelectTest, LeftTurnsBackToTheFirstPage) {
    // Index 13 opens page 3 at -1440, so two turns lead to page 1: first to -720, then to 0.
    Open(30, 0, 13);
    manager->TapLeftButton();
    EXPECT_EQ(PageText(), "2 / 5");
    EXPECT_TRUE(manager->RightButton->activeSelf());
    Run(1.05f);
    EXPECT_FLOAT_EQ(PageX(), -720.0f);
    manager->TapLeftButton();
    // The arrow goes as soon as the turn to page 1 begins, not when it ends.
    EXPECT_FALSE(manager->LeftButton->activeSelf());
    Run(1.05f);
    EXPECT_FLOAT_EQ(PageX(), 0.0f);
    EXPECT_EQ(PageText(), "1 / 5");
}

TEST_F(StageSelectTest, LevelTapsDuringAPageTurnAreIgnored) {
    // All levels are cleared, so no lock can be the reason for an ignored tap; only the running
    // turn can.
    Open(30, 30);
    manager->TapRightButton();
    Tap(1);
    EXPECT_EQ(LevelManager::LevelNumber(), -1);
    Run(1.05f);
    // Index 7 is the second button of page 2, which can be reached only now that the turn is over.
    Tap(7);
    EXPECT_EQ(LevelManager::LevelNumber(), 7) << "a level of the new page, once it has arrived";
}

TEST_F(StageSelectTest, SoundToggleIsSavedAtOnce) {
    Open(3, 0);
    EXPECT_EQ(soundFace->sprite, manager->on);
    // No frame runs between the tap and the checks, so file, button face and both volumes must
    // change inside the call.
    manager->TapSoundButton();
    EXPECT_NE(SaveFile().find(R"("_isSoundEnabled":false)"), std::string::npos) << "written before any frame";
    EXPECT_EQ(soundFace->sprite, manager->off);
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio::Get().effectVolume(), 0.0f);

    manager->TapSoundButton();
    EXPECT_NE(SaveFile().find(R"("_isSoundEnabled":true)"), std::string::npos);
    EXPECT_EQ(soundFace->sprite, manager->on);
    // Switching on again gives both players 0.3, not full volume.
    EXPECT_FLOAT_EQ(Audio::Get().musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Audio::Get().effectVolume(), 0.3f);
}

TEST_F(StageSelectTest, SoundSwitchedOffShowsTheOffFace) {
    // The last argument writes sound off into the save file, so the face has to come from the
    // loaded record and not from a tap.
    Open(3, 0, -1, false);
    EXPECT_EQ(soundFace->sprite, manager->off);
}

// The scene hides the web button while the developer's site is not set (the scene's test plays both); the
// tap itself opens nothing then.
TEST_F(StageSelectTest, TheWebButtonOpensNothingWithoutADevelopersSite) {
    Open(3, 0);
    // The test means something only while no site is configured, so it stops here once one is.
    ASSERT_EQ(PublisherSettings::Get().developerSiteUrl, "");
    Trace::StartRecording();
    manager->TapWebPageButton();
    EXPECT_TRUE(TraceLines("url").empty());
    EXPECT_TRUE(Traced("no address is set for this link"));
}

TEST_F(StageSelectTest, BackGoesToTheWorkSelect) {
    Open(3, 0);
    manager->TapStageSelectSelectButton();
    // RequestedScene also finds the name when the scene is not in the build, because the refused
    // request is logged with it.
    EXPECT_EQ(RequestedScene(), "StageSelectSelectScene");
}

TEST_F(StageSelectTest, LevelWithoutThumbnailGetsAPlainButtonAndAnError) {
    // An empty path leaves the levels in the list without an image.
    Open(2, 0, -1, true, "");
    ASSERT_NE(Button(1), nullptr);
    EXPECT_EQ(Button(1)->GetComponent<ImageComponent>()->sprite, nullptr);
    // The message counts from 1: level 2 is the button at index 1.
    EXPECT_TRUE(Traced("level 2 (_stageNumber 2) has no _stageSelectImage"));
    // With nothing cleared, index 0 is the next level and so open to play.
    Tap(0);
    EXPECT_EQ(LevelManager::LevelNumber(), 0) << "still playable";
}

}  // namespace
}  // namespace MirvoEditor
